/*
 * Connects the card scene to the Turn object that holds the rules. TheTurn builds that object from
 * the wired parts on first use, and the public operations ask it for a step. Steps that change the
 * screen return a TurnShown, which Play applies to animators, labels and objects, calling ShowCard
 * to draw the current card or the death overlay. In the other direction the Turn calls back for
 * result commands, device spawning and card-slide listeners. The saver ad is tracked through flags
 * shared with AdsSystem.
 */
#include "turn/GameManager.h"

#include <algorithm>
#include <charconv>

#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "localization/Languages.h"
#include "notify/MassageQueue.h"
#include "online/AdsSystem.h"
#include "platform/localization/Localization.h"
#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "progression/AchievementsManager.h"
#include "progression/BacksPicker.h"
#include "progression/BrowserLibrary.h"
#include "progression/Documents.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "turn/BlinkSystem.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/SpyDevicesController.h"
#include "platform/scene/StaticState.h"

using platform::Log;
using platform::Prefs;

GameManager* GameManager::manager = nullptr;
bool GameManager::IsDeathCard = false;
// An alias, like AdsStatus below: writing it changes the flag in AdsSystem itself, so there is no
// second copy to keep in step.
bool& GameManager::WaitForAds = AdsSystem::WaitForAds;
int GameManager::ActionDebug = 0;
int GameManager::PrevActionDebug = 0;
int GameManager::PrevPrevActionDebug = 0;
int GameManager::ActionArgument = 0;
int GameManager::isDead = 0;
int& GameManager::AdsStatus = AdsSystem::AdsStatus;
int GameManager::_errorsShown = 0;

namespace {
// Constructed with the program's other statics, so ResetForTests is registered without a call from
// any scene.
const platform::StaticState::Registration resetStatics(&GameManager::ResetForTests);
}  // namespace

namespace {
constexpr int CoffeeCard = 447;
constexpr int FirstAdsCard = 1038;
constexpr int LastAdsCard = 1042;

std::string Str(int value)
{
	return std::to_string(value);
}
}  // namespace


// --- Notifications ---

void GameManager::Massage(const std::string& text1, const std::string& text2, const platform::Sprite& sprite)
{
	if(massages)
		massages->Massage(text1, text2, sprite);
}

// --- Lifecycle ---

void GameManager::Start()
{
	SetUpSidesColor();
	manager = this;
	// A director who died before the game was closed is still dead: the overlay shows that death.
	if(Prefs::GetInt(Turn::Keys::Dead) != 0)
		CurrentDeathID = Prefs::GetInt(Turn::Keys::DeathShown);
	// Queued here and run by AfterSelect, which the turn reaches through its trySpawnDevices
	// callback.
	_TrySpawnDevice.push_back([] { SpyDevicesController::TrySpawnDevice(); });
	// A game error undid the last turn and rebuilt this scene; the player is told so on the panel.
	if(platform::GameErrorGuard::ErrorCount() > 0 && platform::GameErrorGuard::ErrorCount() != _errorsShown)
		Massage(platform::GameErrorGuard::PlayerMessage(), "", "");
	// Static, so it outlives a scene rebuild. With one error counted and none shown the message
	// appears; at the next start both are 1 and it stays quiet.
	_errorsShown = platform::GameErrorGuard::ErrorCount();
}

void GameManager::OnDestroy()
{
	// A newer instance may already have registered itself, and its pointer must not be cleared by
	// the old one going away.
	if(manager == this)
		manager = nullptr;
}

void GameManager::SetUpSidesColor()
{
	const int back = Prefs::GetInt(BacksPicker::Keys::Current);
	// The saved index may not fit the colour list of this scene; the images then keep their own
	// colours.
	if(back < 0 || back >= static_cast<int>(sidesColors.size()))
		return;
	const platform::Color c = sidesColors[back];
	// Only the tint is replaced; each image keeps its own alpha, so translucent pieces stay
	// translucent.
	for(auto* image : sideElements)
		if(image)
			image->color = platform::Color(c.r, c.g, c.b, image->color.a);
}

// --- The turn ---

Turn& GameManager::TheTurn()
{
	// The addresses of all the parts serve as the cache key: if any of them is swapped, the next
	// call builds a new Turn. A part added here needs its name at the same place in the list
	// below.
	const std::vector<const void*> wiring = {Parametrs, events, lib, PullController,
		PullController ? PullController->cardID : nullptr, characters, inventory, achievements, guide, gallery,
		_minigames, ads};
	if(_turn && wiring == _turnWiring)
		return *_turn;
	static const char* const names[] = {"Parametrs", "events", "lib", "PullController", "PullController->cardID",
		"characters", "inventory", "achievements", "guide", "gallery", "_minigames", "ads"};
	// Must come before the parts are dereferenced for TurnParts. The first null one is reported by
	// name.
	for(std::size_t i = 0; i < wiring.size(); ++i)
		if(!wiring[i])
			throw platform::GameError(std::string("The turn controller is not wired: ") + names[i]);
	TurnCalls calls;
	calls.command = [this](const std::string& command, int argument) { DoEvent(command, argument); };
	calls.trySpawnDevices = [this] { AfterSelect(); };
	calls.cardSlided = [this] { InvokeCardSlided(); };
	_turn = std::make_unique<Turn>(TurnParts{*lib, *PullController, *PullController->cardID, *Parametrs, *events,
		*characters, *inventory, *achievements, *guide, *gallery, *_minigames, *ads}, std::move(calls), CurrentCardID,
		CurrentDeathID);
	// Recorded only after the build succeeds, so a throwing constructor does not leave the new
	// wiring marked as done.
	_turnWiring = wiring;
	return *_turn;
}

// Each field is handled on its own, and an unset one leaves its part of the scene as it was. The
// card is drawn before "NextCard" is triggered, so the animation starts with the new content in
// place.
void GameManager::Play(const TurnShown& shown)
{
	if(shown.relationsDown)
		Show(relationsDownObject, true);
	if(shown.relationsUp)
		Show(relationsUpObject, true);
	if(shown.day)
	{
		if(daysAnim)
			daysAnim->SetTrigger("DayAnim");
		if(daysText)
			daysText->text = Languages::DayText(*shown.day);
	}
	if(shown.died)
		Show(_scannerButton, false);
	if(shown.card)
		ShowCard(shown.trace);
	// Tests whether a flag was given, not its value: a given false still switches the animator's
	// flag off.
	if(shown.adsFlag)
		SetAdsFlag(*shown.adsFlag);
	if(shown.nextCardAnimation && Card_Space_Anim)
		Card_Space_Anim->SetTrigger("NextCard");
	if(shown.runEnded && toBlack)
		toBlack->SetTrigger("End");
}

void GameManager::GetCardStart()
{
	Play(TheTurn().FirstCard());
}

void GameManager::GetCard()
{
	Play(TheTurn().NextCard());
}

// The side and its index do not influence the turn; the result already carries the effects of the
// choice.
void GameManager::SelectSide(const std::string& side, const Result& result, int sideIndex, int step, int stepID)
{
	(void)side;
	(void)sideIndex;
	Play(TheTurn().SelectSide(result, step, stepID));
}

std::string GameManager::TraceLine(bool deathOverlay) const
{
	static const std::vector<int> none;
	return Turn::TraceLine(PullController ? PullController->Pull : none, CurrentCardID, CurrentDeathID, deathOverlay);
}

void GameManager::SetCard()
{
	TheTurn().CardShown();
	ShowCard(TraceLine(Prefs::GetInt(Turn::Keys::Dead) != 0));
}

void GameManager::ShowCard(const std::string& trace)
{
	Show(_coffee, CurrentCardID == CoffeeCard);
	// Guards both uses of CardsDefault below; an unknown card gets an empty picture and an error
	// in place of a name.
	const bool known = lib && lib->IsCardIndex(CurrentCardID);
	const platform::Sprite picture = known ? lib->CardsDefault[CurrentCardID].CardThis.CardSprite : "";
	if(blink)
		blink->SetReference(picture);
	if(debugText)
		debugText->text = trace;

	const std::string& language = Languages::CurrentLanguage;
	// A death covers the card: this branch fills the same picture and labels from the death data
	// and returns before the card's own texts are set.
	if(Prefs::GetInt(Turn::Keys::Dead) != 0)
	{
		BlinkSystem::SetSpace(true);
		// An id outside the death list leaves the previous picture in place.
		if(CardSprite && lib && CurrentDeathID >= 0 && CurrentDeathID < static_cast<int>(lib->DeathDefault.size()))
			CardSprite->sprite = lib->DeathDefault[CurrentDeathID].CardSprite;
		// The question decides whether the death has texts at all. If only a side's text is
		// missing, just that label shows "Error".
		const std::string* question = lib ? lib->DeathText(CurrentDeathID, "Question", language) : nullptr;
		if(question)
		{
			const std::string* left = lib->DeathText(CurrentDeathID, "Left", language);
			const std::string* right = lib->DeathText(CurrentDeathID, "Right", language);
			if(CardQuestion)
				CardQuestion->text = *question;
			if(CardAnswerLeft)
				CardAnswerLeft->text = left ? *left : "Error";
			if(CardAnswerRight)
				CardAnswerRight->text = right ? *right : "Error";
		}
		else
		{
			if(CardQuestion)
				CardQuestion->text = "Error:Death" + Str(CurrentDeathID) + "Q, Language" + language;
			if(CardAnswerLeft)
				CardAnswerLeft->text = "Error";
			if(CardAnswerRight)
				CardAnswerRight->text = "Error";
		}
		if(characterNameText)
			characterNameText->text = "";
		return;
	}

	if(CardSprite)
		CardSprite->sprite = picture;
	// The check for an empty kingSprite keeps a card without a picture from matching an unset
	// reference. Cards can also qualify by id alone.
	const bool king = (!kingSprite.empty() && picture == kingSprite)
		|| std::find(_kingCards.begin(), _kingCards.end(), CurrentCardID) != _kingCards.end();
	// Called with false for ordinary cards too, which is what brings the room view back after a
	// king card or a death.
	BlinkSystem::SetSpace(king);

	// The "Left" side's answer sits in the right-hand label and the other way round.
	const std::string id = Str(CurrentCardID);
	// Keys are built from the card id: card 447 reads "447_Question", "447_Left" and "447_Right".
	if(CardQuestion)
		CardQuestion->text = platform::Localization::Get("Card", id + "_Question");
	if(CardAnswerRight)
		CardAnswerRight->text = platform::Localization::Get("Card", id + "_Left");
	if(CardAnswerLeft)
		CardAnswerLeft->text = platform::Localization::Get("Card", id + "_Right");

	if(!characterNameText)
		return;
	const std::string name = known ? lib->CardsDefault[CurrentCardID].characterName : "";
	// The Russian entry serves as the test that the name is in the table. A known name then falls
	// back from the current language to English, and last to the raw name.
	if(PullLib::TranslatedName(name, "Russian"))
	{
		const std::string* shown = PullLib::TranslatedName(name, language);
		if(!shown)
			shown = PullLib::TranslatedName(name, "English");
		characterNameText->text = shown ? *shown : name;
	}
	else
		characterNameText->text = "Error: " + name;
}

void GameManager::AfterSelect()
{
	// With devices switched off, none of the queued attempts run.
	if(Prefs::GetInt(SpyDevicesController::Keys::Enabled) == 0)
		return;
	for(const auto& attempt : _TrySpawnDevice)
		attempt();
}

void GameManager::CheckOnForcedCards()
{
	// Nothing is played here, unlike in ReplaceCard and ChangeCurrentCard, so the screen stays as
	// it is.
	TheTurn().CheckOnForcedCards();
}

void GameManager::ReplaceCard(int cardToReplace)
{
	Play(TheTurn().ReplaceCard(cardToReplace));
}

void GameManager::ChangeCurrentCard()
{
	Play(TheTurn().ChangeCurrentCard());
}

void GameManager::InvokeCardSlided()
{
	// A listener may subscribe another; run the ones there now.
	const auto listeners = OnCardSlided;
	// A listener added during this pass first runs on the next slide. Looping over OnCardSlided
	// itself could break when a listener makes it grow.
	for(const auto& listener : listeners)
		if(listener)
			listener();
}

// --- Pool clean-up ---

void GameManager::ClearDeathCards()
{
	TheTurn().ClearDeathCards();
}

void GameManager::ClearAdsCards()
{
	TheTurn().ClearAdsCards();
}

bool GameManager::IsAdsCard(int cardID)
{
	// Both ends belong to the range: 1038 and 1042 count, 1037 and 1043 do not.
	return cardID >= FirstAdsCard && cardID <= LastAdsCard;
}

// --- The ad saver ---

void GameManager::SetAdsFlag(bool on)
{
	if(Card_Space_Anim)
		Card_Space_Anim->SetBool("Ads", on);
}

void GameManager::ShowSaverAds()
{
	Log::Line("Show saver ads");
	// Set before the ad is requested. If the request came back to AdsAction at once, setting it
	// afterwards would undo the clearing done there.
	WaitForAds = true;
	if(ads)
		ads->UserChoseToWatchAd(3);
}

void GameManager::AdsAction(int id)
{
	// Only id 1 moves the parameters; every id ends the wait and clears the "Ads" flag.
	if(id == 1 && Parametrs)
		Parametrs->Param_Mid(0.5f, 0.5f, 0.5f, 0.5f);
	Log::Line("Ads action: " + Str(id));
	WaitForAds = false;
	SetAdsFlag(false);
}

// --- Eligibility ---

bool GameManager::IsCardRequirements(int rnd) const
{
	// Answers false when the wiring is incomplete, whereas the overload below goes through
	// TheTurn, which throws.
	if(!PullController || !PullController->cardID)
		return false;
	return PullController->cardID->IsCardRequirements(rnd);
}

bool GameManager::IsCardRequirements(int rnd, const std::string& text)
{
	(void)text;
	return TheTurn().IsHeadEligible(rnd);
}

// --- Forwards ---

void GameManager::PayCoins(float amount)
{
	// The amount is forwarded with its sign unchanged, to the same AddCoins that the method below
	// uses.
	if(events)
		events->AddCoins(amount);
}

void GameManager::AddCoins(int amount)
{
	if(events)
		events->AddCoins(amount);
}

void GameManager::SetUpCharacterInRoom(const platform::Sprite& sprite)
{
	// Lasts until the next ShowCard, which sets the reference from the card's picture again.
	if(blink)
		blink->SetReference(sprite);
}

void GameManager::SetMaxProgress()
{
	::EventsManager::ProgressScale = 200.f;
}

// --- Trace ---

void GameManager::RecordAction(int code)
{
	// Shifts the oldest entry first; the reverse order would copy the new code into all three.
	// After codes 5, 6 and 7 they hold 5, 6 and 7 from oldest to newest.
	PrevPrevActionDebug = PrevActionDebug;
	PrevActionDebug = ActionDebug;
	ActionDebug = code;
}

void GameManager::Show(platform::GameObject* object, bool active)
{
	if(object)
		object->SetActive(active);
}

void GameManager::ResetForTests()
{
	manager = nullptr;
	IsDeathCard = false;
	// Through the aliases, this and AdsStatus below reset the state of AdsSystem as well.
	WaitForAds = false;
	ActionDebug = 0;
	PrevActionDebug = 0;
	PrevPrevActionDebug = 0;
	ActionArgument = 0;
	isDead = 0;
	AdsStatus = 0;
	_errorsShown = 0;
}
