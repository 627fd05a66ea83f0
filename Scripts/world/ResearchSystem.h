#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ResearchContent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"
#include "world/TimeControll.h"

namespace platform {
struct SaveKeyTable;
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
}

class MassageQueue;
class NewIcons;

// The research of the contained objects on the roster: the research screen with one row per object,
// the progress that grows while the game runs, the funding it earns (collected as coins) and the
// research action that queues one of the object's cards once its cooldown is over.
class ResearchSystem : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys(). An object's research
	// is Research + the object's id + one of the parts below.
	struct Keys
	{
		static constexpr const char* Research = "research";
		static constexpr const char* Status = "status";
		static constexpr const char* Progress = "progress";
		// When the research began, in universal time.
		static constexpr const char* DateParts[] = {"year", "month", "day", "hour", "minute"};
		// The funding waiting to be collected.
		static constexpr const char* Collected = "CoinsCollected";
		// QueuedCard + a card id: 1 once research has put that card in the pool.
		static constexpr const char* QueuedCard = "CardStatusResearch";
	};
	static const platform::SaveKeyTable& SaveKeys();
	static std::string ResearchKey(int id, const char* part);

	// Seconds between two progress steps, and of the funding's six-hour fill.
	static constexpr float ProgressSeconds = 5.f;
	static constexpr float FundingFillSeconds = 21600.f;
	// Row placement in the list (row units).
	static constexpr float FirstRowY = -72.f;
	static constexpr float RowHeight = 430.f;

	// --- Content ---
	std::vector<ResearchItem> items;
	std::vector<platform::Sprite> icons;
	// Tech points per level on this screen.
	int maxLevel = 20;
	platform::Sprite massageSprite;

	// --- Scene references ---
	platform::GameObject* researchUi = nullptr;
	platform::ObjectTemplate objectPrefab;
	platform::GameObject* parentObject = nullptr;
	platform::GameObject* browserTransform = nullptr;
	// Height of the scrolling content, in row units.
	float browserHeight = 0.f;
	platform::Slider* progressSlider = nullptr;
	platform::Text* techLevel = nullptr;
	platform::Text* payAmount = nullptr;
	platform::Image* payProgressBar = nullptr;
	platform::GameObject* nothingMassage = nullptr;
	// The notification panel's queue.
	MassageQueue* massages = nullptr;
	// The turn controller's PayCoins, bound by the scene builder; unbound, the funding goes straight
	// to the saved coins.
	std::function<void(float amount)> payCoins;
	NewIcons* newIcons = nullptr;
	platform::AudioSource* source = nullptr;
	std::string getFundingClip;
	std::string startResearchClip;
	// The room camera held while the screen is open (LockCamera / UnlockCamera).
	std::function<void(bool locked)> camera;

	// --- State ---
	// The researches shown, in row order once the rows are built.
	std::vector<ResearchItem> researchObjects;
	// The row objects.
	static std::vector<platform::GameObject*> _allObjects;
	// The roster's character ids, and each row's funding weight in row order.
	std::vector<int> _characters;
	std::vector<float> _bonuses;
	// A notification was posted since the last collection.
	bool isMassaged = false;
	float _payValue = 0.f;
	float _maxValue = 0.f;
	float _collectedMoney = 0.f;
	float _timeToAddMoney = 60.f;

	// --- Lifecycle ---
	void Awake() override;
	// Reads the collected funding and loads the rows two seconds after the scene starts.
	void Start() override;
	void OnDestroy() override;

	// --- The rows ---
	void LoadResearchSystem();
	// The roster changed: the rows are built again.
	void UpdateResearchSystem();
	void SpawnBrowserElements();
	void InitializeResearchItems();
	void InitializeItem(platform::GameObject& obj, UtcTime currentDate);
	void SetResearchCooldown(platform::GameObject& obj, int value);
	void Clear();

	// --- Buttons ---
	void OnOpen();
	void Close();
	void GetCoins();

	// --- Funding and progress ---
	void UpdatePayValue();
	// The funding step, every _timeToAddMoney seconds.
	void AddTimeToMoney();
	// The progress step, every 5 seconds.
	void AddAllValues();

	// Draws one of the cards, marks it obtained by research and queues it for the pool.
	static void StartResearchInGame(const std::vector<int>& cardsToAdd);

	// The research of a character, or -1 when it has none.
	static int ResearchIdOf(int characterId);

	static void ResetForTests() { _allObjects.clear(); }

private:
	void ReadRoster();
	void StartSteps();
	bool _stepsStarted = false;
};
