/*
 * Builds the research screen's rows from the roster and runs the progress and funding that grow
 * while the scene is alive. ReadRoster filters the item table by the saved character ids,
 * SpawnBrowserElements turns the result into sorted rows, and InitializeItem sets their cooldown
 * state. Two timers then work on those rows: one raises the progress, the other turns progress and
 * weights into funding, which GetCoins pays out. _allObjects and _bonuses share one index, so they
 * must be filled and cleared together. Progress, status, cooldown starts and uncollected funding
 * live in the save, where a new scene picks them up.
 */
#include "world/ResearchSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "notify/MassageQueue.h"
#include "notify/NewIcons.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "world/CardSink.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/ResearchObject.h"

using platform::GameObject;
using platform::Prefs;

std::vector<GameObject*> ResearchSystem::_allObjects;

namespace {
const platform::StaticState::Registration resetStatics(&ResearchSystem::ResetForTests);
}  // namespace

namespace {

	std::string Format(const char* pattern, float value)
	{
		char text[48];
		std::snprintf(text, sizeof text, pattern, static_cast<double>(value));
		return text;
	}

	// The character id of a CharacterID key, from the character table when the roster's map is empty.
	int CharacterIdOf(const std::string& name)
	{
		const auto entry = CharacterUnlock::CharacterID.find(name);
		if(entry != CharacterUnlock::CharacterID.end())
			return entry->second;
		for(const CharacterRecord& record : Content::Get().characters.characters)
			if(CharacterTable::IdName(record) == name)
				return record.id;
		return 0;
	}
}

int ResearchSystem::ResearchIdOf(int characterId)
{
	const auto& map = ResearchContent::CharacterResearchId();
	const auto entry = map.find(characterId);
	return entry == map.end() ? -1 : entry->second;
}

void ResearchSystem::Awake()
{
	// The table of the content, unless the scene gave its own.
	const ResearchContent& content = Content::Get().research;
	if(items.empty())
		items = content.items;
	if(icons.empty())
		icons = content.icons;
	// Without content the value already set for points per level stays.
	if(content.present)
		maxLevel = content.maxLevel;
}

void ResearchSystem::Start()
{
	Invoke(2.f, [this] {
		// Read before the rows load, because the funding step started with them writes
		// _collectedMoney back to the save.
		_collectedMoney = Prefs::GetFloat(Keys::Collected);
		LoadResearchSystem();
	});
}

void ResearchSystem::OnDestroy()
{
	// The list is static and outlives this component, so stale row pointers must not stay in it.
	_allObjects.clear();
}

// --- The rows ---

void ResearchSystem::ReadRoster()
{
	_characters.clear();
	const int amount = Prefs::GetInt(CharacterUnlock::Keys::Amount);
	for(int i = 0; i < amount; ++i)
		_characters.push_back(Prefs::GetInt(CharacterUnlock::Keys::Character + std::to_string(i)));
	researchObjects.clear();
	for(const ResearchItem& item : items)
	{
		const int id = CharacterIdOf(item.characterName);
		// An unknown name gives 0, which is ruled out first so that a roster entry read as 0
		// cannot match it.
		if(id != 0 && std::find(_characters.begin(), _characters.end(), id) != _characters.end())
			researchObjects.push_back(item);
	}
}

void ResearchSystem::LoadResearchSystem()
{
	_characters.clear();
	// Rows already listed are kept, so reopening the screen does not rebuild them; an empty list
	// is tried again.
	if(!researchObjects.empty())
		return;
	ReadRoster();
	SpawnBrowserElements();
	UpdatePayValue();
	StartSteps();
}

void ResearchSystem::StartSteps()
{
	// Once per scene: the screen loads the rows again on every opening while none are listed.
	if(_stepsStarted)
		return;
	_stepsStarted = true;
	InvokeRepeating(ProgressSeconds, ProgressSeconds, [this] { AddAllValues(); });
	InvokeRepeating(0.f, _timeToAddMoney, [this] { AddTimeToMoney(); });
}

void ResearchSystem::UpdateResearchSystem()
{
	// Rebuilds even when rows are listed, unlike LoadResearchSystem, and leaves the timers as they
	// are.
	ReadRoster();
	SpawnBrowserElements();
	UpdatePayValue();
}

void ResearchSystem::Clear()
{
	for(GameObject* row : _allObjects)
		if(row)
			GetScene().Destroy(row);
	_allObjects.clear();
	_bonuses.clear();
}

void ResearchSystem::SpawnBrowserElements()
{
	Clear();
	// Stable, so items of equal priority keep their order from the table.
	std::stable_sort(researchObjects.begin(), researchObjects.end(),
		[](const ResearchItem& a, const ResearchItem& b) { return a.priority < b.priority; });
	if(nothingMassage)
		nothingMassage->SetActive(researchObjects.empty());
	for(std::size_t i = 0; i < researchObjects.size() && objectPrefab; ++i)
	{
		const ResearchItem& item = researchObjects[i];
		GameObject* row = objectPrefab(GetScene(), parentObject);
		if(!row)
			continue;
		// Rows go down by 430 from -72: the third, i = 2, is at -932.
		row->SetLocalPosition({0.f, FirstRowY - RowHeight * static_cast<float>(i), 0.f});
		row->SetLocalScale(platform::Vec3::One());
		if(auto* object = row->GetComponent<ResearchObject>())
		{
			auto icon = [this](int index) {
				return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : platform::Sprite{};
			};
			if(object->startResearchClip.empty())
				object->startResearchClip = startResearchClip;
			object->InitializeObject(item.objectSprite, CharacterUnlock::DisplayName(item.characterName),
				platform::Localization::Get("Langs", "OrvanClass" + item.orvanClass), icon(item.icon1), icon(item.icon2),
				item.id, item.researchCardsToAdd);
		}
		_allObjects.push_back(row);
		// Added only together with the row, so a row that could not be made does not shift one
		// list against the other.
		_bonuses.push_back(item.moneyBonusMultipler);
	}
	// One extra row height is left: three items give 4 * 430 = 1720.
	browserHeight = RowHeight * static_cast<float>(researchObjects.size() + 1);
	InitializeResearchItems();
}

void ResearchSystem::InitializeResearchItems()
{
	const UtcTime now = TimeControll::UtcNow();
	for(GameObject* row : _allObjects)
		if(row)
			InitializeItem(*row, now);
}

void ResearchSystem::InitializeItem(GameObject& obj, UtcTime currentDate)
{
	auto* object = obj.GetComponent<ResearchObject>();
	if(!object)
		return;
	const int id = object->GetId();
	const std::string progress = Extentions::ResearchProgressKey(id);
	int value = 0;
	switch(Extentions::ResearchStatus(*object))
	{
	case 2:
		Extentions::SetProgress(obj, Prefs::GetFloat(progress));
		// A ready research counts as a full cooldown, which empties the bar of an unfinished row:
		// 1 - 360/360 = 0.
		value = ResearchObject::CooldownMinutes;
		break;
	case 1:
		// Without a stored start the fallback gives 0 minutes, a cooldown that has just begun.
		value = ResearchObject::MinutesBetween(ResearchObject::StoredStart(id).value_or(currentDate), currentDate);
		Extentions::SetProgress(obj, Prefs::GetFloat(progress));
		break;
	case 0:
		// Shown for the first time: the cooldown starts now.
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::Research), 1);
		if(newIcons)
			newIcons->Initialize();
		Prefs::SetInt(Extentions::ResearchStatusKey(id), 1);
		ResearchObject::StoreStart(id, currentDate);
		// The row's Update counts from its own copy of the start, not from the save.
		object->SetDate(currentDate);
		value = 0;
		break;
	default:
		return;
	}
	SetResearchCooldown(obj, value);
}

void ResearchSystem::SetResearchCooldown(GameObject& obj, int value)
{
	auto* object = obj.GetComponent<ResearchObject>();
	if(!object)
		return;
	if(value >= 24)
		Prefs::SetInt(Extentions::ResearchStatusKey(object->GetId()), 2);
	object->SetResearchCooldown(value);
}

// --- Buttons ---

void ResearchSystem::OnOpen()
{
	Prefs::SetInt(NewIcons::MarkKey(NewIcons::Research), 0);
	if(newIcons)
		newIcons->Initialize();
	if(camera)
		camera(true);
	if(researchUi)
		researchUi->SetActive(true);
	const float points = EventsManager::ProgressScale;
	// With 20 points per level, 45 points give ceil(2.25) = 3, and the slider stands at 45 - 60 =
	// -15, a quarter of its range. A maxLevel of 0 gives level 0 instead of a division by zero.
	const int level = maxLevel > 0 ? static_cast<int>(std::ceil(points / static_cast<float>(maxLevel))) : 0;
	if(techLevel)
		techLevel->text = std::to_string(level);
	if(progressSlider)
	{
		// The points into the current level: from -maxLevel (just reached) up to 0 (the next one).
		progressSlider->minValue = -static_cast<float>(maxLevel);
		progressSlider->maxValue = 0.f;
		progressSlider->SetValueWithoutNotify(points - static_cast<float>(level * maxLevel));
	}
	LoadResearchSystem();
	UpdatePayValue();
}

void ResearchSystem::Close()
{
	if(camera)
		camera(false);
	if(researchUi)
		researchUi->SetActive(false);
}

void ResearchSystem::GetCoins()
{
	if(_collectedMoney <= 0.f)
		return;
	if(source && !getFundingClip.empty())
		source->PlayOneShot(getFundingClip);
	if(payProgressBar)
		payProgressBar->fillAmount = 0.f;
	// The saved and held amounts are emptied before the payment, so code run by payCoins does not
	// find them still waiting.
	Prefs::SetFloat(Keys::Collected, 0.f);
	const float amount = _collectedMoney;
	_collectedMoney = 0.f;
	if(payCoins)
		payCoins(amount);
	else
		EventsManager::AddCoinsStatic(amount);
	// Allows the next notification once the funding is full again.
	isMassaged = false;
	UpdatePayValue();
}

// --- Funding and progress ---

void ResearchSystem::UpdatePayValue()
{
	// _maxValue is what the rows would pay at progress 1, _payValue what they pay at their present
	// progress: weight 2 at 0.5 adds 2 and 1.
	_maxValue = 0.f;
	_payValue = 0.f;
	for(std::size_t i = 0; i < _allObjects.size() && i < _bonuses.size(); ++i)
	{
		auto* object = _allObjects[i] ? _allObjects[i]->GetComponent<ResearchObject>() : nullptr;
		if(!object)
			continue;
		const float weight = _bonuses[i];
		const float share = weight * Prefs::GetFloat(Extentions::ResearchProgressKey(object->GetId()));
		_maxValue += weight;
		_payValue += share;
		Extentions::SetBonus(*_allObjects[i], share);
	}
	if(payAmount)
		payAmount->text = Format("%.1f", _collectedMoney) + "/" + Format("%.1f", _payValue);
	if(payProgressBar)
		payProgressBar->fillAmount = _payValue > 0.f ? std::clamp(_collectedMoney / _payValue, 0.f, 1.f) : 0.f;
}

void ResearchSystem::AddTimeToMoney()
{
	UpdatePayValue();
	// Growth stops at _maxValue, while its speed and the bar follow _payValue: at 36, a step of 60
	// seconds adds 36 / 21600 * 60 = 0.1. The step that passes the limit is not cut back.
	if(_collectedMoney < _maxValue)
	{
		// A full _payValue every six hours.
		_collectedMoney += _payValue / FundingFillSeconds * _timeToAddMoney;
		if(payProgressBar)
			payProgressBar->fillAmount = _payValue > 0.f ? std::clamp(_collectedMoney / _payValue, 0.f, 1.f) : 0.f;
	}
	else if(!_allObjects.empty() && !isMassaged)
	{
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::Research), 1);
		if(newIcons)
			newIcons->Initialize();
		// Keeps the notification to one until GetCoins resets it.
		isMassaged = true;
		if(massages)
			massages->Massage(platform::Localization::Get("Langs", "ResearchFundingsReady"),
				platform::Localization::Get("Langs", "ResearchFundingsText"), massageSprite);
	}
	Prefs::SetFloat(Keys::Collected, _collectedMoney);
}

void ResearchSystem::AddAllValues()
{
	for(GameObject* row : _allObjects)
	{
		if(!row)
			continue;
		// The research id serves as the index into items, so the table must be ordered by id; an
		// id outside it gains no progress.
		const int id = Extentions::Id(*row);
		if(id >= 0 && id < static_cast<int>(items.size()))
			Extentions::AddProgress(*row, items[id].progressAddValue);
	}
}

void ResearchSystem::StartResearchInGame(const std::vector<int>& cardsToAdd)
{
	if(cardsToAdd.empty())
		return;
	const int card = cardsToAdd[platform::Random::Range(0, static_cast<int>(cardsToAdd.size()))];
	// ResearchObject reads this flag to recognise a finished object.
	Prefs::SetInt(Keys::QueuedCard + std::to_string(card), 1);
	CardSink::AddCardToPull(card);
}

// For id 7 and the part "year" the key is research7year.
std::string ResearchSystem::ResearchKey(int id, const char* part)
{
	return Keys::Research + std::to_string(id) + part;
}

const platform::SaveKeyTable& ResearchSystem::SaveKeys()
{
	using Type = platform::Prefs::Type;
	const auto part = [](const char* name) { return std::string(Keys::Research) + "{n}" + name; };
	// Built on the first call and kept, with {n} in place of an id. The date keys come from
	// DateParts, the same array ResearchObject uses to read and write them.
	static const platform::SaveKeyTable table = [&] {
		platform::SaveKeyTable made{"ResearchSystem",
			{{part(Keys::Status), Type::Int, "the state of object n's research"},
				{part(Keys::Progress), Type::Float, "object n's research progress"}}};
		for(const char* date : Keys::DateParts)
			made.keys.push_back({part(date), Type::Int, std::string("when object n's research began, ") + date});
		made.keys.push_back({Keys::Collected, Type::Float, "research funding not yet collected"});
		made.keys.push_back({std::string(Keys::QueuedCard) + "{n}", Type::Int, "1 once research has queued card n"});
		return made;
	}();
	return table;
}
