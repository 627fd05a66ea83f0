#pragma once

#include <vector>

#include "platform/scene/Component.h"

// One-time goals kept across all directors. Holds what the card turn asks of it: completing an
// achievement by a result command and the check after every answer.
class AchievementsManager : public platform::Component
{
public:
	// One condition of an achievement: 6 = the inventory holds item `value`, 7 = event `value` is in
	// force, 8 = the counter "AchievementCount" + `counter` has reached `value`; other kinds never hold.
	struct Term
	{
		int parametrId = 0;
		int value = 0;
		int counter = 0;
	};

	// Terms per achievement id; an achievement without terms is earned only by CompleteAchievement.
	std::vector<std::vector<Term>> achievementTerms;

	// "AchieveStatus" + id = 1 the first time.
	void CompleteAchievement(int id);
	// Every unearned achievement whose terms all hold now is completed, in id order.
	void CheckAchievements();
	bool CheckTerm(const Term& term) const;
};
