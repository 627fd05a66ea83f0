#include "progression/AchievementsManager.h"

#include <string>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "progression/BacksPicker.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"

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
	const std::pair<const char*, int> endings[] = {{"AchEd1", 8}, {"AchEd2", 7}, {"AchEd3", 6}};
	for(const auto& [flag, id] : endings)
		if(Prefs::GetInt(flag) == 1)
		{
			CompleteAchievement(id);
			Prefs::SetInt(flag, 2);
		}
}

void AchievementsManager::CheckAchievements()
{
	for(std::size_t id = 0; id < achievements.size(); ++id)
	{
		const auto& terms = achievements[id].terms;
		if(terms.empty() || Prefs::GetInt("AchieveStatus" + Str(static_cast<int>(id))) != 0)
			continue;
		bool all = true;
		for(const auto& term : terms)
			all = term.CheckTerms(inventory, events, static_cast<int>(id)) && all;
		if(all)
			CompleteAchievement(static_cast<int>(id));
	}
}

bool AchievementsManager::Term::CheckTerms(const InventoryController* inventory, const EventsManager* events,
	int achievementId) const
{
	const int value = static_cast<int>(parametrRequirement);
	switch(parametrId)
	{
	case 6:
		return inventory ? inventory->CheckItem(value) : InventoryController::IsInSlots(value);
	case 7:
		return events && events->CheckEvent(value);
	case 8:
		return static_cast<float>(Prefs::GetInt("AchievementCount" + Str(achievementId))) >= parametrRequirement;
	default:
		return false;
	}
}

void AchievementsManager::CompleteAchievement(int id)
{
	const std::string key = "AchieveStatus" + Str(id);
	if(Prefs::GetInt(key) != 0)
		return;
	const int director = Extentions::CurrentCharacterId();
	const std::string amountKey = "characterGetAchievementsIDAmount" + Str(director);
	const int n = Prefs::GetInt(amountKey);
	if(n < RecordLength)
	{
		Prefs::SetInt("characterGetAchievementsID" + Str(director) + "Number" + Str(n), id);
		Prefs::SetInt(amountKey, n + 1);
	}
	Prefs::SetInt(key, 1);
	Prefs::SetInt("AchieveFirstNameId" + Str(id), Prefs::GetInt("FirstNameID" + Str(director)));
	Prefs::SetInt("AchieveLastNameId" + Str(id), Prefs::GetInt("LastNameID" + Str(director)));
	AddAchievement(id, director);
	ShowNotification(id);
}

void AchievementsManager::AddAchievement(int id, int charId)
{
	const std::string amountKey = "CharAchieveAmount" + Str(charId);
	const int n = Prefs::GetInt(amountKey);
	Prefs::SetInt("CharacterAchieve" + Str(charId) + "Number" + Str(n), id + 1);
	Prefs::SetInt(amountKey, n + 1);
}

int AchievementsManager::Completed() const
{
	int count = 0;
	for(std::size_t id = 0; id < achievements.size(); ++id)
		if(Prefs::GetInt("AchieveStatus" + Str(static_cast<int>(id))) == 1)
			++count;
	return count;
}

std::string AchievementsManager::Text(int id, const std::string& field) const
{
	const auto found = TranslaitedText.find({id, field, Languages::CurrentLanguage});
	if(found != TranslaitedText.end())
		return found->second;
	const auto english = TranslaitedText.find({id, field, "English"});
	return english != TranslaitedText.end() ? english->second : std::string();
}

void AchievementsManager::ShowNotification(int id)
{
	platform::Log::Line("Achievement");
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
		if(prise.priseTypeId == -2)
		{
			lines += "+" + platform::Localization::Get("Langs", "CardBack") + " \n";
			const std::string back = BacksPicker::Keys::WonKey(prise.priseId);
			// A back already owned or chosen keeps its status.
			if(Prefs::GetInt(back) == 0)
			{
				Prefs::SetInt(back, 1);
				Prefs::SetInt("Icon3", 1);
			}
		}
		else if(prise.priseTypeId == -1)
		{
			const auto word = TranslaitedTextCoins.find(Languages::CurrentLanguage);
			lines += "+" + (word != TranslaitedTextCoins.end() ? word->second : std::string("Points")) + "("
				+ Str(prise.priseAmount) + ")\n";
			if(events)
				events->AddCoins(prise.priseAmount);
			else
				EventsManager::AddCoinsStatic(prise.priseAmount);
		}
		else
		{
			if(prise.priseTypeId > 0)
				lines += "+" + platform::Localization::Get("Obj", Str(prise.priseTypeId) + "_Name") + "(1)\n";
			Extentions::AddValueToPlayerPref("ItemAmount" + Str(prise.priseTypeId));
			Prefs::SetInt("Icon2", 1);
		}
	}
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
