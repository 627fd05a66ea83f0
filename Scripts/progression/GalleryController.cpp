/*
 * Records which characters and deaths have been met as flags in the prefs and shows them as
 * gallery slots, counters and a detail view. The prefs hold the truth; _characterOpened,
 * _deathOpened and their two totals are a copy that saves reading every flag after each answer.
 * KnowSlots refreshes the copy only when it may be stale, while OpenMenu reads it anew through
 * CheckCharacterForAchievs. OpenCharacter and OpenDeath call KnowSlots first and then update flag
 * and copy together. The detail view takes positions in characterItem and deathItem, not ids.
 */
#include "progression/GalleryController.h"

#include "cards/PullLib.h"
#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/NumberedKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "progression/GalleryCamera.h"
#include "progression/objectsDisabler.h"
#include "progression/AchievementsBrowser.h"
#include "progression/AchievementsManager.h"
#include "world/Extentions.h"

using platform::Prefs;

namespace {
void Show(platform::GameObject* object, bool shown)
{
	if(object && object->ActiveSelf() != shown)
		object->SetActive(shown);
}

// An unopened slot stays a dark tile; its first child (the question mark) shows until it opens.
void ShowSlot(platform::Image* image, bool opened, const platform::Sprite& sprite)
{
	if(!image)
		return;
	image->sprite = opened ? sprite : platform::Sprite();
	image->color = opened ? platform::Color::White() : platform::Color(0.18f, 0.19f, 0.21f);
	const auto& children = image->gameObject().Children();
	if(!children.empty())
		Show(children.front(), !opened);
}

std::string NameOf(const std::map<int, std::string>& names, int id)
{
	const auto found = names.find(id);
	return found == names.end() ? std::string() : found->second;
}

void Counter(platform::Text* text, platform::Image* bar, int opened, int total)
{
	if(text)
		text->text = std::to_string(opened) + "/" + std::to_string(total);
	// An empty list has nothing to fill.
	if(bar)
		bar->fillAmount = total > 0 ? static_cast<float>(opened) / static_cast<float>(total) : 0.f;
}
}  // namespace

bool GalleryController::GalleryCharacterItem::Opened() const
{
	// Asked of every slot after each answer: the key is put together in one kept buffer.
	thread_local std::string key;
	// The lookup must build the same key OpenCharacter writes, name first: a character named "X"
	// is kept under "XGallery".
	key.assign(characterName).append(Keys::Character);
	return Prefs::GetInt(key) != 0;
}

void GalleryController::GalleryCharacterItem::IsOpened() const
{
	ShowSlot(image, Opened(), sprite);
}

bool GalleryController::GalleryDeathItem::Opened() const
{
	// Built once per thread; indexing it must give the key OpenDeath writes, so death 4 is read
	// from "4GalleryDeath".
	thread_local const platform::NumberedKeys keys("", Keys::Death);
	return Prefs::GetInt(keys[deathId]) != 0;
}

void GalleryController::GalleryDeathItem::IsOpened() const
{
	ShowSlot(image, Opened(), sprite);
}

void GalleryController::OpenWindow()
{
	if(disabler)
		disabler->DisableObjects();
	platform::Log::Line("Gallery opening");
	Show(galleryUi, true);
	OpenMenu(0);
}

void GalleryController::OpenMenu(int id)
{
	// A detail view left open belongs to the old page, so it goes first.
	Show(descriptionUi, false);
	CheckCharacterForAchievs();
	for(int i = 0; i < static_cast<int>(menues.size()); ++i)
		Show(menues[i], i == id);
	_menu = id;
	if(id == AchievementsPage)
	{
		if(achievements)
			achievements->openWindow(2);
		Show(achieveChoose, true);
	}
	else
	{
		if(camera)
			camera->CloseAchievements();
		Show(achieveChoose, false);
	}
	for(const GalleryCharacterItem& item : characterItem)
		item.IsOpened();
	for(const GalleryDeathItem& item : deathItem)
		item.IsOpened();
}

void GalleryController::OpenCharacterDescription(int id)
{
	OpenDescription(id, 0);
}

void GalleryController::OpenDeathDescription(int id)
{
	OpenDescription(id, 1);
}

void GalleryController::OpenDescription(int id, int type)
{
	if(type == 1)
	{
		// id is a position in deathItem; one out of range, or a slot not yet opened, leaves the
		// view as it was.
		if(id < 0 || id >= static_cast<int>(deathItem.size()) || !deathItem[id].Opened())
			return;
		const std::string death = std::to_string(deathItem[id].deathId);
		Show(descriptionUi, true);
		if(descriptionImage)
			descriptionImage->sprite = deathItem[id].sprite;
		if(descriptionName)
			descriptionName->text = platform::Localization::Get("Langs", "ClickToClose");
		// The save holds name ids, not text, so the names are looked up in FirstNames and
		// LastNames; an id they lack leaves its side of the space empty.
		if(descriptionCharacterName)
			descriptionCharacterName->text = NameOf(PersonsManager::FirstNames, Prefs::GetInt(death + Keys::DeathFirstName))
				+ " " + NameOf(PersonsManager::LastNames, Prefs::GetInt(death + Keys::DeathLastName));
	}
	else if(type == 0)
	{
		if(id < 0 || id >= static_cast<int>(characterItem.size()))
			return;
		const GalleryCharacterItem& item = characterItem[id];
		platform::Log::Line("Description id " + std::to_string(id) + " Opened: " + (item.Opened() ? "True" : "False"));
		if(!item.Opened())
			return;
		Show(descriptionUi, true);
		if(descriptionImage)
			descriptionImage->sprite = item.sprite;
		// The slot's own character names the slot; a name the table lacks says so.
		const auto& names = PullLib::CharacterNameTranslated;
		// Both a Russian row and one in the current language are needed; otherwise the slot reads
		// "Error: " and the key.
		const auto translated = names.find({item.characterName, Languages::CurrentLanguage});
		if(descriptionName)
			descriptionName->text = names.count({item.characterName, "Russian"}) != 0 && translated != names.end()
				? translated->second
				: "Error: " + item.characterName;
		// A death shown earlier may have left a director's name here.
		if(descriptionCharacterName)
			descriptionCharacterName->text.clear();
	}
}

void GalleryController::CloseDescription()
{
	Show(descriptionUi, false);
}

void GalleryController::CloseGallery()
{
	platform::Log::Line("Gallery closing");
	for(platform::GameObject* menu : menues)
		Show(menu, false);
	Show(galleryUi, false);
	_menu = -1;
	if(camera)
		camera->UnlockCameraControll();
}

void GalleryController::AchievementsGalleryClose()
{
	CloseGallery();
}

void GalleryController::OpenCharacter(const std::string& name)
{
	KnowSlots();
	for(std::size_t i = 0; i < characterItem.size(); ++i)
	{
		// The loop goes on after a match, so slots sharing a name all open together.
		if(characterItem[i].characterName != name)
			continue;
		Prefs::SetInt(name + Keys::Character, 1);
		// The total grows only on the change from 0 to 1, so meeting the same character twice
		// still counts one.
		_charactersOpened += _characterOpened[i] ? 0 : 1;
		_characterOpened[i] = 1;
	}
	ShowCounters();
}

void GalleryController::OpenDeath(int id)
{
	KnowSlots();
	const std::string death = std::to_string(id);
	for(std::size_t i = 0; i < deathItem.size(); ++i)
	{
		const GalleryDeathItem& item = deathItem[i];
		if(item.deathId != id)
			continue;
		// Tested against the save: the names are written only while the flag is unset, so a later
		// director dying the same way does not replace the first.
		if(!item.Opened())
		{
			// The director's names are those the book shows for them.
			const std::string director = std::to_string(Extentions::CurrentCharacterId());
			Prefs::SetInt(death + Keys::Death, 1);
			// Copies the current director's name id, so that death 4 keeps it under
			// "4GalleryDeathFirstName" when another director takes over.
			Prefs::SetInt(death + Keys::DeathFirstName, Prefs::GetInt(PersonsManager::Keys::FirstName + director));
			Prefs::SetInt(death + Keys::DeathLastName, Prefs::GetInt(PersonsManager::Keys::LastName + director));
		}
		_deathsOpened += _deathOpened[i] ? 0 : 1;
		_deathOpened[i] = 1;
	}
}

void GalleryController::CheckCharacterForAchievs()
{
	ReadSlots();
	ShowCounters();
}

void GalleryController::KnowSlots()
{
	// The sizes catch slots added or removed from outside. Swapping one slot for another leaves
	// them equal, so code that does this must call CheckCharacterForAchievs itself.
	if(!_slotsKnown || _slotsEpoch != Prefs::Epoch() || _characterOpened.size() != characterItem.size()
		|| _deathOpened.size() != deathItem.size())
		ReadSlots();
}

void GalleryController::ReadSlots()
{
	// Both lists are sized to the slots in this method, which is what lets OpenCharacter and
	// OpenDeath index them by slot position.
	_characterOpened.assign(characterItem.size(), 0);
	_charactersOpened = 0;
	for(std::size_t i = 0; i < characterItem.size(); ++i)
		if(characterItem[i].Opened())
		{
			_characterOpened[i] = 1;
			++_charactersOpened;
		}
	_deathOpened.assign(deathItem.size(), 0);
	_deathsOpened = 0;
	for(std::size_t i = 0; i < deathItem.size(); ++i)
		if(deathItem[i].Opened())
		{
			_deathOpened[i] = 1;
			++_deathsOpened;
		}
	// Noted together with the values read; a different epoch later makes KnowSlots read them all
	// again.
	_slotsEpoch = Prefs::Epoch();
	_slotsKnown = true;
}

void GalleryController::ShowCounters()
{
	const int total = static_cast<int>(characterItem.size());
	// A gallery without characters has not had them all met.
	if(total > 0 && _charactersOpened == total)
		Prefs::SetInt(AchievementsManager::CountKey(1), Prefs::GetInt(AchievementsManager::CountKey(1)) + 1);
	// Shown from the kept totals, without reading the slots; a gallery of 12 with 3 open gives
	// "3/12" and a bar at 0.25.
	Counter(characterCount, charactersSlider, _charactersOpened, total);
	Counter(deathsCount, deathSlider, _deathsOpened, static_cast<int>(deathItem.size()));
	if(achievementsManager)
		Counter(achCount, achSlider, achievementsManager->Completed(),
			static_cast<int>(achievementsManager->achievements.size()));
}

const platform::SaveKeyTable& GalleryController::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"GalleryController",
		{{std::string("{name}") + Keys::Character, Type::Int, "1 once the character has been met"},
			{std::string("{n}") + Keys::Death, Type::Int, "1 once death n has been met"},
			{std::string("{n}") + Keys::DeathFirstName, Type::Int, "the first name of the first director who met death n"},
			{std::string("{n}") + Keys::DeathLastName, Type::Int, "the last name of the first director who met death n"}}};
	return table;
}
