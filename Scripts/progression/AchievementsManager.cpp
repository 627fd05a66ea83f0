/*
 * Turns the content's records into the achievement table, tests the conditions of what is not yet
 * earned, and on completion writes the save and pays the prizes. Awake must fill the table before
 * Start grants the pending endings, because the notification reads its prizes from there. Both
 * Start and CheckAchievements go through CompleteAchievement, whose saved status makes each grant
 * happen once. The prizes are paid inside ShowNotification, which has no such guard, so calling it
 * directly pays them again.
 */
#include "progression/AchievementsManager.h"

#include <string>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/NumberedKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "progression/BacksPicker.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "notify/NewIcons.h"
#include "progression/BrowserLibrary.h"
#include "platform/prefs/SaveKeys.h"
#include "progression/PersonsManager.h"

using platform::Prefs;

namespace {
std::string Str(int value)
{
	return std::to_string(value);
}

// A director's record keeps the first five achievements earned.
constexpr int RecordLength = 5;
}  // namespace

void AchievementsManager::Awake()
{
	SetUp(Content::Get().economy);
}

void AchievementsManager::SetUp(const EconomyContent& content)
{
	achievements.clear();
	for(const AchievementRecord& record : content.achievements)
	{
		Achievement achievement;
		achievement.terms.assign(record.terms.begin(), record.terms.end());
		achievement.prises = record.prises;
		achievement.sprite = record.sprite;
		achievement.isHidden = record.isHidden;
		achievement.priseSprite = record.priseSprite;
		achievements.push_back(std::move(achievement));
	}
	TranslaitedText = content.achievementTexts;
	TranslaitedTextCoins = {{"Russian", "Поинты"}, {"English", "Points"}, {"Spanish", "Points"},
		{"Portuguese", "Points"}, {"Indonesian", "Points"}};
}

void AchievementsManager::Start()
{
	// An ending reached marks its achievement as pending; it is granted here, once.
	const std::pair<int, int> endings[] = {{1, 8}, {2, 7}, {3, 6}};
	for(const auto& [ending, id] : endings)
		if(Prefs::GetInt(EndingKey(ending)) == 1)
		{
			// An achievement that is already earned makes this call return at once, and the ending
			// still moves on to 2. Writing the 2 last means that a grant cut short is tried again
			// at the next start, with the status as the guard against paying twice.
			CompleteAchievement(id);
			Prefs::SetInt(EndingKey(ending), 2);
		}
}

void AchievementsManager::CheckAchievements()
{
	for(std::size_t id = 0; id < achievements.size(); ++id)
	{
		const auto& terms = achievements[id].terms;
		// With no terms the loop below would leave the result true and grant the achievement at
		// once. Such achievements, like those tied to endings, can only be completed by a direct
		// call.
		if(terms.empty() || Prefs::GetInt(StatusKey(static_cast<int>(id))) != 0)
			continue;
		bool all = true;
		// CheckTerms stands left of the &&, so each term is evaluated even after an earlier one
		// has failed.
		for(const auto& term : terms)
			all = term.CheckTerms(inventory, events, static_cast<int>(id)) && all;
		if(all)
			CompleteAchievement(static_cast<int>(id));
	}
}

bool AchievementsManager::Term::CheckTerms(const InventoryController* inventory, const EventsManager* events,
	int achievementId) const
{
	// Item and event ids use the requirement cut to a whole number, while the counter is compared
	// with the uncut value: 2.5 means id 2, but a count of at least 3.
	const int value = static_cast<int>(parametrRequirement);
	switch(parametrId)
	{
	case 6:
		// Without an inventory component the check falls back to a static lookup; the event
		// condition has no such fallback and simply fails.
		return inventory ? inventory->CheckItem(value) : InventoryController::IsInSlots(value);
	case 7:
		return events && events->CheckEvent(value);
	case 8:
		return static_cast<float>(Prefs::GetInt(CountKey(achievementId))) >= parametrRequirement;
	// An unknown condition never holds, so it keeps its achievement from being completed by the
	// check.
	default:
		return false;
	}
}

void AchievementsManager::CompleteAchievement(int id)
{
	const std::string key = StatusKey(id);
	if(Prefs::GetInt(key) != 0)
		return;
	const int director = Extentions::CurrentCharacterId();
	const std::string amountKey = Keys::EarnedAmount + Str(director);
	const int n = Prefs::GetInt(amountKey);
	// Entries take positions 0 to 4; from the sixth achievement on, this record stays as it is,
	// while the badge list below keeps growing.
	if(n < RecordLength)
	{
		Prefs::SetInt(Keys::Earned + Str(director) + Keys::Number + Str(n), id);
		Prefs::SetInt(amountKey, n + 1);
	}
	// The status is saved before any prize is paid, so a second call for the same id stops at the
	// guard above.
	Prefs::SetInt(key, 1);
	// The name ids are copied under the achievement's id, so the gallery can name the earner after
	// another director has taken over.
	Prefs::SetInt(Keys::FirstName + Str(id), Prefs::GetInt(PersonsManager::Keys::FirstName + Str(director)));
	Prefs::SetInt(Keys::LastName + Str(id), Prefs::GetInt(PersonsManager::Keys::LastName + Str(director)));
	AddAchievement(id, director);
	ShowNotification(id);
}

void AchievementsManager::AddAchievement(int id, int charId)
{
	const std::string amountKey = Keys::BadgesAmount + Str(charId);
	const int n = Prefs::GetInt(amountKey);
	// The shift by one keeps achievement 0 distinct from an entry of 0: it is saved as 1.
	Prefs::SetInt(BadgeKey(charId, n), id + 1);
	Prefs::SetInt(amountKey, n + 1);
}

int AchievementsManager::Completed() const
{
	int count = 0;
	for(std::size_t id = 0; id < achievements.size(); ++id)
		if(Prefs::GetInt(StatusKey(static_cast<int>(id))) == 1)
			++count;
	return count;
}

std::string AchievementsManager::Text(int id, const std::string& field) const
{
	// The current language is tried first, then English; if both lack the field the result is an
	// empty string, not an error.
	const auto found = TranslaitedText.find({id, field, Languages::CurrentLanguage});
	if(found != TranslaitedText.end())
		return found->second;
	const auto english = TranslaitedText.find({id, field, "English"});
	return english != TranslaitedText.end() ? english->second : std::string();
}

void AchievementsManager::ShowNotification(int id)
{
	platform::Log::Line("Achievement");
	// CompleteAchievement has already saved the status and badge for such an id; only the panel
	// and the prizes are skipped.
	if(id < 0 || id >= static_cast<int>(achievements.size()))
	{
		platform::Log::Line("Achievement " + Str(id) + " is not in the table");
		return;
	}
	const Achievement& achievement = achievements[id];
	if(achievementNameText)
		achievementNameText->text = Text(id, "Name");
	if(achievementImage)
		achievementImage->sprite = achievement.sprite;
	if(priseImage)
		priseImage->sprite = achievement.priseSprite;
	std::string lines;
	for(const Prise& prise : achievement.prises)
	{
		// Type -2 is a card back chosen by priseId, -1 is coins, and other values are used as the
		// id of an item whose saved amount goes up.
		if(prise.priseTypeId == -2)
		{
			// The line is added even when the back is already owned, so the text can list a prize
			// that changes nothing in the save.
			lines += "+" + platform::Localization::Get("Langs", "CardBack") + " \n";
			const std::string back = BacksPicker::Keys::WonKey(prise.priseId);
			// A back already owned or chosen keeps its status.
			if(Prefs::GetInt(back) == 0)
			{
				Prefs::SetInt(back, 1);
				Prefs::SetInt(NewIcons::MarkKey(NewIcons::Backs), 1);
			}
		}
		else if(prise.priseTypeId == -1)
		{
			const auto word = TranslaitedTextCoins.find(Languages::CurrentLanguage);
			lines += "+" + (word != TranslaitedTextCoins.end() ? word->second : std::string("Points")) + "("
				+ Str(prise.priseAmount) + ")\n";
			// Coins are paid with or without an events manager in the scene, through the static
			// call in the second case.
			if(events)
				events->AddCoins(prise.priseAmount);
			else
				EventsManager::AddCoinsStatic(prise.priseAmount);
		}
		else
		{
			if(prise.priseTypeId > 0)
				lines += "+" + platform::Localization::Get("Obj", Str(prise.priseTypeId) + "_Name") + "(1)\n";
			Extentions::AddValueToPlayerPref(BrowserLibrary::AmountKey(prise.priseTypeId));
			Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 1);
		}
	}
	// The prizes are already paid at this point, so a scene without these widgets loses only the
	// display.
	if(priseText)
		priseText->text = lines;
	if(achievementUI)
		achievementUI->SetActive(true);
}

void AchievementsManager::CloseNotification()
{
	if(achievementUI)
		achievementUI->SetActive(false);
}

const std::string& AchievementsManager::StatusKey(int id)
{
	// Asked for every achievement on every card shown: each key is made once.
	thread_local const platform::NumberedKeys keys(Keys::Status);
	return keys[id];
}

const std::string& AchievementsManager::CountKey(int id)
{
	thread_local const platform::NumberedKeys keys(Keys::Count);
	return keys[id];
}

std::string AchievementsManager::EndingKey(int ending)
{
	return Keys::Ending + Str(ending);
}

std::string AchievementsManager::BadgeKey(int director, int position)
{
	// The word between the numbers keeps lists apart: director 1 at position 12 and director 11 at
	// position 2 would otherwise share a key.
	return Keys::Badge + Str(director) + Keys::Number + Str(position);
}

const platform::SaveKeyTable& AchievementsManager::SaveKeys()
{
	using Type = platform::Prefs::Type;
	const auto numbered = [](const char* key) { return std::string(key) + "{n}"; };
	// A list key has two placeholders, director and then position, as in
	// CharacterAchieve{n}Number{n}, and must match what BadgeKey and CompleteAchievement build.
	const auto listed = [&](const char* key) { return numbered(key) + Keys::Number + "{n}"; };
	static const platform::SaveKeyTable table{"AchievementsManager",
		{{numbered(Keys::Count), Type::Int, "progress of achievement n"},
			{numbered(Keys::Status), Type::Int, "1 once achievement n has been earned"},
			{numbered(Keys::FirstName), Type::Int, "the first name of the director who earned achievement n"},
			{numbered(Keys::LastName), Type::Int, "the last name of the director who earned achievement n"},
			{numbered(Keys::Ending), Type::Int, "1 once ending n has been reached, 2 once it has counted for its achievement"},
			{numbered(Keys::BadgesAmount), Type::Int, "achievements earned by director n"},
			{listed(Keys::Badge), Type::Int, "the nth achievement earned by director n, as its id + 1"},
			{numbered(Keys::EarnedAmount), Type::Int, "achievements director n earned in office"},
			{listed(Keys::Earned), Type::Int, "the nth achievement director n earned in office"}}};
	return table;
}
