#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/PullController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"
#include "turn/Turn.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class GameObject;
class Image;
class Text;
}

class AchievementsManager;
class AdsSystem;
class BlinkSystem;
class BrowserLibrary;
class CharacterUnlock;
class Documents;
class EndingStarter;
class EventsManager;
class GalleryController;
class GuidSystem;
class InventoryController;
class MassageQueue;
class MinigamesController;
class Parametrs;
class PullLib;

// The turn controller of the card scene: shows the card on the table, runs one turn after each
// answer, inserts the special cards (intro, limit, ad-saver, forced story cards), decides the
// director's death, runs the named result commands and posts to the notification queue.
class GameManager : public platform::Component
{
public:
	// The keys the turn's commands keep of their own; the table of them is SaveKeys().
	struct Keys
	{
		// The card a card's command names for a new game to open with; nothing reads it back yet.
		static constexpr const char* StartCard = "StartCard";
	};
	static const platform::SaveKeyTable& SaveKeys();

	using Result = ::PullController::Result;

	// Refills of the head search before it gives up.
	static constexpr int HeadSearchRefills = 21;
	// The balancer's search gives up after this many draws and inserts nothing.
	static constexpr int BalancerDrawLimit = 10000;
	// Below this many cards the pool gets a random card after an answer.
	static constexpr int PoolRefillSize = 14;

	// --- Process-wide ---
	static GameManager* manager;
	// The card shown kills with its first "Left" result.
	static bool IsDeathCard;
	// An ad-saver offer is pending: the ad component's flag, under this name too.
	static bool& WaitForAds;
	// The last three command codes, newest first, and the argument of the last command.
	static int ActionDebug;
	static int PrevActionDebug;
	static int PrevPrevActionDebug;
	static int ActionArgument;
	// Set by the events component at a death and by the ad component; not read by the card game.
	static int isDead;
	static int& AdsStatus;

	// --- Collaborators (set by the scene builder) ---
	::Parametrs* Parametrs = nullptr;
	::EventsManager* EventsManager = nullptr;
	::EventsManager* events = nullptr;
	PullLib* lib = nullptr;
	::PullController* PullController = nullptr;
	AchievementsManager* achievements = nullptr;
	MinigamesController* _minigames = nullptr;
	CharacterUnlock* characters = nullptr;
	InventoryController* inventory = nullptr;
	::Documents* documents = nullptr;
	EndingStarter* endingStartUp = nullptr;
	// The "StartMusic" command's change of the scene's ambient clip.
	std::function<void(int clip)> startMusic;
	BrowserLibrary* roomItems = nullptr;
	BlinkSystem* blink = nullptr;
	AdsSystem* ads = nullptr;
	platform::GameObject* adsObj = nullptr;
	GuidSystem* guide = nullptr;
	GalleryController* gallery = nullptr;
	// The notification panel's queue, which Massage posts to.
	MassageQueue* massages = nullptr;

	// --- Presentation ---
	platform::Animator* daysAnim = nullptr;
	platform::Text* daysText = nullptr;
	platform::Animator* toBlack = nullptr;
	// Trigger "NextCard", flag "Ads".
	platform::Animator* Card_Space_Anim = nullptr;
	platform::Image* CardSprite = nullptr;
	platform::Text* CardQuestion = nullptr;
	platform::Text* CardAnswerLeft = nullptr;
	platform::Text* CardAnswerRight = nullptr;
	platform::Text* characterNameText = nullptr;
	platform::Text* debugText = nullptr;
	platform::GameObject* relationsUpObject = nullptr;
	platform::GameObject* relationsDownObject = nullptr;
	platform::GameObject* _coffee = nullptr;
	platform::GameObject* _scannerButton = nullptr;
	platform::GameObject* _scannerGuide = nullptr;
	platform::Sprite newLevelSprite;
	platform::Sprite kingSprite;
	// One colour per card back, and the card-side images tinted with it.
	std::vector<platform::Color> sidesColors;
	std::vector<platform::Image*> sideElements;

	// --- State ---
	int CurrentCardID = 0;
	// The last death of this scene; 0 until one occurs.
	int CurrentDeathID = 0;
	std::vector<int> _kingCards = {1084, 1085, 281, 282, 283, 284, 1086, 1087};
	// Invoked after every turn.
	std::vector<std::function<void()>> OnCardSlided;
	std::vector<std::function<void()>> _TrySpawnDevice;

	// --- Lifecycle ---
	void Start() override;
	void OnDestroy() override;

	// --- Showing cards ---
	// The first card after the pool has loaded (intro cards, head search).
	void GetCardStart();
	// The next card: the balancer, one pending card, the head search.
	void GetCard();
	// Shows CurrentCardID, or the death overlay while the director is dead.
	void SetCard();
	// What a turn left to show, played on the card table.
	void Play(const TurnShown& shown);
	// The rules of the turn over this scene's components ("not wired" when one is missing).
	Turn& TheTurn();

	// --- The turn ---
	void SelectSide(const std::string& side, const Result& result, int sideIndex, int step, int stepID);
	// The spy-device spawn attempt while devices are enabled.
	void AfterSelect();
	// Due forced story cards go right after the card on the table.
	void CheckOnForcedCards();
	// Put a card after the current one and move on to it.
	void ReplaceCard(int cardToReplace);
	// Drop the card on the table and show the next.
	void ChangeCurrentCard();

	// --- Pool clean-up ---
	void ClearDeathCards();
	void ClearAdsCards();
	static bool IsAdsCard(int cardID);

	// --- The ad saver ---
	void ShowSaverAds();
	// The ad component's answer: 1 = reward earned.
	void AdsAction(int id);

	// --- Notifications ---
	void Massage(const std::string& text1, const std::string& text2, const platform::Sprite& sprite);

	// --- Commands ---
	void DoEvent(const std::string& eventName, int eventArgument);
	// The name is one of the result commands that DoEvent runs.
	static bool IsCommandName(const std::string& eventName);
	void ItemEventAction(const std::string& command, int argument);

	// --- Eligibility ---
	// The draw's test (pool position included); for forced cards and the roster.
	bool IsCardRequirements(int rnd) const;
	// The head of the pool: no pool-position rule; cards 1 and 2 leave the pool and fail.
	bool IsCardRequirements(int rnd, const std::string& text);

	// --- Forwards ---
	void PayCoins(float amount);
	void AddCoins(int amount);
	void SetUpCharacterInRoom(const platform::Sprite& sprite);
	void SetMaxProgress();
	void SetUpSidesColor();

	// Record a command code in the trace history (newest first).
	static void RecordAction(int code);
	// The developer trace line shown on the table.
	std::string TraceLine(bool deathOverlay) const;

	static void ResetForTests();

private:
	// The game errors already told on the panel, so that a scene rebuilt again tells only a new one.
	static int _errorsShown;

	// The card's picture, texts and character name, or the death overlay; the trace line as it stood.
	void ShowCard(const std::string& trace);
	void InvokeCardSlided();
	void SetAdsFlag(bool on);
	void Show(platform::GameObject* object, bool active);

	std::unique_ptr<Turn> _turn;
	// The components the turn was made over; a change of the wiring makes it anew.
	std::vector<const void*> _turnWiring;
};
