#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/BackgroundEvent.h"
#include "content/BlockEffectItem.h"
#include "content/EventsContent.h"
#include "content/StepEffectItem.h"
#include "content/TimeEffectItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
struct SaveKeyTable;
class AudioSource;
class GameObject;
class Image;
class Text;
}

class MassageQueue;
class InventoryController;
class SiteParameters;
class CardSink;

// Background events and their effects, the effects of the held items, the three progress values, the
// periodic money card and the coin awards. One per turn scene, on the object named "EventsManager".
class EventsManager : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The events in force: how many, then Event + a position.
		static constexpr const char* EventsAmount = "EventsAmount";
		static constexpr const char* Event = "Event";
		// The progress values; a director's days are Days + the director's number.
		static constexpr const char* ComplexLife = "ComplexLife";
		static constexpr const char* Progress = "ProgressScale";
		static constexpr const char* Days = "PlayedTimeID";
		// The balance of the second payment kind; only the progress reset writes it.
		static constexpr const char* PlayerLife = "PlayerLife";
		// The coins, the answers until the next money card, and the answers since the shop's offers
		// changed (counted here, drawn again by the shop).
		static constexpr const char* Coins = "coins";
		static constexpr const char* ToMoney = "ToMoney";
		static constexpr const char* ShopDay = "shopDay";
	};
	static const platform::SaveKeyTable& SaveKeys();
	static std::string DaysKey(int director);

	// The tech level is the ceiling of ProgressScale over this.
	static constexpr float PointsPerTechLevel = 20.f;
	// The event bar always clears this many icon slots.
	static constexpr int ClearedIconSlots = 6;

	// --- Progress values, process-wide ---
	// Tech points ("ProgressScale").
	static float ProgressScale;
	// Days of the current director (Keys::Days + the current director).
	static int PlayerLifeScale;
	// Answers over all directors ("ComplexLife").
	static float ComplexLifeScale;

	// --- Tunables of the scene ---
	// When set, the fixed tick does nothing.
	bool _isDisabled = false;
	// Mean number of answers between two money cards.
	int daysToMoney = 20;
	// Base of the AddCoinsBase award.
	int baseMoneyAmount = 10;
	// The money card.
	int moneyAddCardId = 0;

	// --- Scene references ---
	// The answer panel's icon of parameter 1-4 takes the "Change" trigger; bound by the scene builder.
	std::function<void(int parametr)> changeIcon;
	// The achievement pop-up; timed effects wait while it is shown.
	platform::GameObject* achievementUI = nullptr;
	// The notification panel's queue.
	MassageQueue* massages = nullptr;
	platform::AudioSource* source = nullptr;
	std::string buySound;
	// One indicator per inventory slot, shown when the slot's item effect fires.
	std::vector<platform::GameObject*> activeObj;
	// The event bar.
	std::vector<platform::Image*> eventImages;
	std::vector<platform::GameObject*> eventBacks;
	platform::Sprite nothingSprite;
	InventoryController* inventory = nullptr;
	SiteParameters* parametrs = nullptr;
	// The coin pop-up ("+" and the amount).
	platform::GameObject* addMoneyObj = nullptr;
	platform::Text* moneyAmountText = nullptr;
	// The pool, where an event's ending countdown puts its card in front (the scene builder wires it).
	CardSink* pull = nullptr;
	// The picture of the new-tech-level notification.
	platform::Sprite levelSprite;

	// --- The event table (scene data; taken from the loaded content when the builder leaves it empty) ---
	std::vector<BackgroundEvent> backgroundEvents;
	// Ids of the events in force, in the order they were added.
	std::vector<int> currentEvents;

	// --- The effect registry: the effects of the events in force and of the held items, each once ---
	std::vector<TimeEffectItem> timeEffects;
	std::vector<StepEffectItem> stepEffects;
	std::vector<BlockEffectItem> blockEffects;
	// One counter per position of the lists above; a rebuild keeps them, so a counter serves whatever
	// effect stands at its position.
	std::vector<float> timers;
	std::vector<int> steps;

	// The event texts: (id, "Name"/"Description", language name) -> text.
	static const EventsContent::TextTable& TranslaitedText();

	// --- Lifecycle ---
	void Awake() override;
	// Loads the events (the inventory must be loaded by then) and the progress values.
	void Start() override;
	// Timed effects and blocks.
	void FixedUpdate() override;

	// --- Switch events on and off ---
	void AddEvent(int id);
	void RemoveEvent(int id);
	bool CheckEvent(int id) const;
	// Ends every event that ends with the director.
	void RemoveAfterDeath();

	// --- The registry ---
	void CheckEvents();
	// Drops every registered effect of an item (before it leaves its slot).
	void RemoveByItemId(int id);

	// --- One answer ---
	// The money card, the ending countdowns and the step effects.
	void StepEvent();
	// The shop's day and ComplexLifeScale, once per answer.
	void AddProgress();
	void AddTime(int time);
	// The result's progress and the drift, after the parameters of an answer; true when a new tech
	// level was reached (and announced).
	bool ApplyProgressRules(int progress);
	// The two steps of it: a negative progress that would reach 0 sets 0, any other leaves it; the drift
	// adds a gain (announcing a new tech level) and a loss only while the sum stays above 0.
	void ApplyResultProgress(int progress);
	bool ApplyDrift(float drift);

	// --- Effects on the parameters ---
	void AnimationEffects(float p1, float p2, float p3, float p4);
	void AddRandomParametr(float randomParametr);

	// --- Progress values ---
	static void ProgressPlus(float value);
	static void ProgressMinus(float value);
	static void ComplexLifePlus(float value);
	static void ComplexLifeMinus(float value);
	// Ceiling of ProgressScale / 20.
	static int TechLevel(float progressScale);

	// --- Coins ---
	void AddCoinsBase(int playedTime);
	void AddCoins(int coinsAmount);
	void AddCoins(float coinsAmount);
	static void AddCoinsStatic(int coinsAmount);
	static void AddCoinsStatic(float coinsAmount);
	int GetMoneyAmount(int playedTime) const;
	// The countdown to the money card.
	void AddCoinsCheck();

	// --- The pending-card stack ---
	static void AddCardToPull(int id);

	// --- Event bar and persistence ---
	void UpdateIcons();
	void SaveBgEvents();
	void LoadEvents();
	// The three progress values.
	static void SaveEvents();
	static void LoadProgress();

	// --- Old name kept for the card draw ---
	bool IsEventInForce(int id) const { return CheckEvent(id); }

	// Back to the first-use state (tests).
	static void ResetForTests();

private:
	// Whether id names a record of the event table.
	bool IsKnownEvent(int id) const;
	// The event's name in the current language, or empty when there is none.
	static std::string EventName(int id);
	void Notify(const std::string& title, const std::string& text, const platform::Sprite& sprite);
	// Fires one time or step effect.
	template<class Effect>
	void Fire(const Effect& effect, bool sounds);
	void ShowSlotIndicator(int slot);
	void HoldBlocks();
	void ShowCoins(const std::string& amount);
	void PlayCoinSound();
	// The effects of the items in the five slots.
	void AppendItemEffects();
	template<class Effect>
	void AppendEffects(const std::vector<Effect>& from, std::vector<Effect>& to, int slot, int itemId, int eventId,
		bool keepEventId);
};
