#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "world/TimeControll.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
}

// One row of the research screen: the object studied, its progress and funding, and the research
// action with its cooldown in UTC time.
class ResearchObject : public platform::Component
{
public:
	// Minutes of the cooldown before a research can be started.
	static constexpr int CooldownMinutes = 360;

	// --- Scene references ---
	platform::Image* objectSprite = nullptr;
	platform::Image* objectIcon1 = nullptr;
	platform::Image* objectIcon2 = nullptr;
	// Empties as the cooldown runs out; full once the object is finished.
	platform::Image* cooldownBar = nullptr;
	// The research button's picture: turns grey-green once the object is finished.
	platform::Image* researchImg = nullptr;
	platform::Text* nameText = nullptr;
	platform::Text* classText = nullptr;
	platform::Text* bonusText = nullptr;
	// The button's label: ready, cooling down or finished.
	platform::Text* stateText = nullptr;
	platform::Slider* progressBar = nullptr;
	platform::GameObject* icon1Obj = nullptr;
	platform::GameObject* icon2Obj = nullptr;
	// The picture that means "no icon".
	platform::Sprite nullSprite;
	platform::AudioSource* source = nullptr;
	std::string startResearchClip;

	// --- State ---
	// The research shown and the cards it can yield.
	int _id = 0;
	std::vector<int> _cardsToAdd;
	// UTC start of the cooldown.
	UtcTime _prevResearch{};
	// The object is finished: one of its cards was obtained by research.
	bool _noResearches = false;

	int GetId() const { return _id; }
	void InitializeObject(const platform::Sprite& sprite, const std::string& objectName, const std::string& objectClass,
		const platform::Sprite& icon1, const platform::Sprite& icon2, int id, const std::vector<int>& cards);
	void SetProgressBar(float value);
	// "+" and the value with two decimals.
	void SetBonusText(float value);
	// Shows the cooldown after that many minutes (or the finished object).
	void SetResearchCooldown(int value);
	void SetDate(UtcTime date);

	// The row's button: queues one of the cards once the cooldown is over.
	void StartResearch();

	// The whole minutes from the stored cooldown start to now, shown; at 360 the research is ready.
	void Update() override;

	// The stored start of a research's cooldown; empty when none is stored.
	static std::optional<UtcTime> StoredStart(int id);
	static void StoreStart(int id, UtcTime start);
	// Whole minutes from one moment to a later one (negative when it is earlier).
	static int MinutesBetween(UtcTime from, UtcTime to);

private:
	void ShowState();
};
