#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/CardID.h"
#include "content/EconomyContent.h"
#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
class Image;
class Text;
}
class EventsManager;
class InventoryController;

// One-time goals kept across all directors: the records, their texts, the check after every answer,
// completion with its prizes, the director's records and book page, and the notification.
class AchievementsManager : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys(). An achievement's keys
	// are its key + the achievement's id; a director's list is its key + the director's number, and
	// each entry of it adds Number + the entry's position.
	struct Keys
	{
		static constexpr const char* Count = "AchievementCount";
		static constexpr const char* Status = CardID::AchievementStatusKey;
		static constexpr const char* FirstName = "AchieveFirstNameId";
		static constexpr const char* LastName = "AchieveLastNameId";
		// Ending + an ending's number (1-3): 1 once the ending is reached, 2 once its achievement is given.
		static constexpr const char* Ending = "AchEd";
		// The badges of the book, every achievement a director ever earned, stored as id + 1.
		static constexpr const char* BadgesAmount = "CharAchieveAmount";
		static constexpr const char* Badge = "CharacterAchieve";
		// The achievements earned in office, as ids.
		static constexpr const char* EarnedAmount = "characterGetAchievementsIDAmount";
		static constexpr const char* Earned = "characterGetAchievementsID";
		static constexpr const char* Number = "Number";
	};
	static const platform::SaveKeyTable& SaveKeys();
	static const std::string& StatusKey(int id);
	static const std::string& CountKey(int id);
	static std::string EndingKey(int ending);
	// Badge `position` of director `director` in the book.
	static std::string BadgeKey(int director, int position);

	struct Term : AchievementTerm
	{
		Term() = default;
		Term(const AchievementTerm& term) : AchievementTerm(term) {}
		// Whether the condition holds now (the counter is that of achievementId).
		bool CheckTerms(const InventoryController* inventory, const EventsManager* events, int achievementId) const;
	};
	using Prise = AchievementPrise;
	struct Achievement
	{
		std::vector<Term> terms;
		std::vector<Prise> prises;
		std::string sprite;
		bool isHidden = false;
		std::string priseSprite;
	};

	// --- Content, by achievement id ---
	std::vector<Achievement> achievements;
	// The word for coins in the prize lines, and (id, field, language) -> text.
	std::map<std::string, std::string> TranslaitedTextCoins;
	EconomyContent::TextTable TranslaitedText;

	// --- Scene references (the events manager may be absent) ---
	InventoryController* inventory = nullptr;
	EventsManager* events = nullptr;
	platform::GameObject* achievementUI = nullptr;
	platform::Text* achievementNameText = nullptr;
	platform::Text* priseText = nullptr;
	platform::Image* achievementImage = nullptr;
	platform::Image* priseImage = nullptr;

	// --- Lifecycle: the records and texts from the content; pending ending achievements granted ---
	void Awake() override;
	void Start() override;

	// --- Earning ---
	// Every unearned achievement with terms, all of which hold now, is completed, in id order.
	void CheckAchievements();
	// Earn one achievement once: records, the director's page, prizes and the notification.
	void CompleteAchievement(int id);
	// The icon of an achievement on a director's book page.
	void AddAchievement(int id, int charId);
	// The number of achievements earned.
	int Completed() const;

	// --- Notification ---
	// Shows the achievement and grants its prizes, one line each.
	void ShowNotification(int id);
	void CloseNotification();

	// --- Texts ---
	// A text of an achievement in the current language (English when missing).
	std::string Text(int id, const std::string& field) const;

	// Builds the records and texts from content (Awake does it from the loaded content).
	void SetUp(const EconomyContent& content);
};
