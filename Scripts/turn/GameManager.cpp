#include "turn/GameManager.h"

#include <algorithm>
#include <charconv>

#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "localization/Languages.h"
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
#include "presentation/EndingsStartUp.h"
#include "progression/AchievementsManager.h"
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
bool GameManager::WaitForAds = false;
int GameManager::ActionDebug = 0;
int GameManager::PrevActionDebug = 0;
int GameManager::PrevPrevActionDebug = 0;
int GameManager::ActionArgument = 0;
int GameManager::isDead = 0;
int GameManager::AdsStatus = 0;
int GameManager::_errorsShown = 0;

namespace {
const platform::StaticState::Registration resetStatics(&GameManager::ResetForTests);
}  // namespace

namespace {
constexpr int FirstDeathDialogCard = 1084;
constexpr int FirstDeathCard = 440;
constexpr int LastDeathCard = 447;
constexpr int CoffeeCard = 447;
constexpr int FirstAdsCard = 1038;
constexpr int LastAdsCard = 1042;
constexpr int LoggedStatusCard = 473;
// The balancer writes a line after every this many failed draws.
constexpr int BalancerLogEvery = 1001;

std::string Str(int value)
{
	return std::to_string(value);
}

// The shortest text that reads back as the same float ("12.5", "0").
std::string Str(float value)
{
	char buffer[32];
	const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
	return std::string(buffer, end);
}

std::string Director()
{
	return Str(Prefs::GetInt("currentCharacterID"));
}

void EraseFirst(std::vector<int>& pool, int id)
{
	const auto found = std::find(pool.begin(), pool.end(), id);
	if(found != pool.end())
		pool.erase(found);
}

// Insert at index, or at the end when the pool is shorter.
void InsertAt(std::vector<int>& pool, std::size_t index, int id)
{
	pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(std::min(index, pool.size())), id);
}
}  // namespace

// --- Notifications ---

void MassageItem::ShowMassage(const std::string& t1, const std::string& t2, const platform::Sprite& sprite)
{
	isShow = true;
	if(img)
		img->sprite = sprite;
	if(text1)
		text1->text = t1;
	if(text2)
		text2->text = t2;
	if(massageObj)
		massageObj->SetActive(true);
}

void GameManager::Massage(const std::string& text1, const std::string& text2, const platform::Sprite& sprite)
{
	if(!massage.isShow)
	{
		massage.ShowMassage(text1, text2, sprite);
		StartMassageTimer();
		return;
	}
	_massageQueue.emplace_back(text1, text2, sprite);
}

void GameManager::MassagesTimer()
{
	massage.isShow = false;
	CheckMassages();
}

void GameManager::CheckMassages()
{
	if(_massageQueue.empty())
		return;
	const MassageQueueItem next = _massageQueue.front();
	_massageQueue.erase(_massageQueue.begin());
	massage.ShowMassage(next.text1, next.text2, next.sprite);
	StartMassageTimer();
}

void GameManager::StartMassageTimer()
{
	Invoke(MassageSeconds, [this] { MassagesTimer(); });
}

// --- Lifecycle ---

void GameManager::Start()
{
	SetUpSidesColor();
	manager = this;
	// A director who died before the game was closed is still dead: the overlay shows that death.
	if(Prefs::GetInt("isDead") != 0)
		CurrentDeathID = Prefs::GetInt("CurrentDeathID");
	_TrySpawnDevice.push_back([] { SpyDevicesController::TrySpawnDevice(); });
	// A game error undid the last turn and rebuilt this scene; the player is told so on the panel.
	if(platform::GameErrorGuard::ErrorCount() > 0 && platform::GameErrorGuard::ErrorCount() != _errorsShown)
		Massage(platform::GameErrorGuard::PlayerMessage(), "", "");
	_errorsShown = platform::GameErrorGuard::ErrorCount();
}

void GameManager::OnDestroy()
{
	if(manager == this)
		manager = nullptr;
}

void GameManager::SetUpSidesColor()
{
	const int back = Prefs::GetInt("CurrentBack");
	if(back < 0 || back >= static_cast<int>(sidesColors.size()))
		return;
	const platform::Color c = sidesColors[back];
	for(auto* image : sideElements)
		if(image)
			image->color = platform::Color(c.r, c.g, c.b, image->color.a);
}

// --- Showing cards ---

std::vector<int>& GameManager::Pool()
{
	if(!PullController)
		throw platform::GameError("The turn controller has no card pool");
	return PullController->Pull;
}

int GameManager::HeadSearch()
{
	auto& pool = Pool();
	int refills = 0;
	int tested = 0;
	while(refills < HeadSearchRefills)
	{
		// Cards 1 and 2 leave the pool when they reach its head; a pool that runs dry this way gets a
		// fresh card as after a full turn of it.
		if(!pool.empty())
		{
			if(IsCardRequirements(pool[0], ""))
				return pool[0];
			if(!pool.empty())
			{
				pool.push_back(pool[0]);
				pool.erase(pool.begin());
			}
			++tested;
		}
		if(tested >= static_cast<int>(pool.size()))
		{
			if(!PullController->cardID)
				throw platform::GameError("The card pool has no card draw");
			pool.insert(pool.begin(), PullController->cardID->RandomCardID());
			++refills;
			tested = 0;
		}
	}
	std::string listing = "BC4: w pule net kart s podhodiashimi trebowanijami! spisok kart: ";
	for(const int id : pool)
		listing += ", " + Str(id);
	throw platform::GameError(listing);
}

void GameManager::GetCardStart()
{
	const std::string status = lib && lib->IsCardIndex(LoggedStatusCard)
		? Str(lib->CardsDefault[LoggedStatusCard].GetStatus())
		: Str(Prefs::GetInt("CardStatus" + Str(LoggedStatusCard)));
	Log::Line("473 status: " + status);
	if(Prefs::GetInt("NewChar") == 1)
	{
		ClearDeathCards();
		Prefs::SetInt("NewChar", 0);
	}
	ClearAdsCards();

	auto& pool = Pool();
	const int directors = Prefs::GetInt("charactersAmount");
	const struct
	{
		int directors;
		const char* flag;
		int card;
	} intros[] = {{2, "KingStarted", 1086}, {3, "SecondDialogStarted", 265}, {4, "Scanner", 1136}};
	for(const auto& intro : intros)
		if(directors >= intro.directors && Prefs::GetInt(intro.flag) == 0)
		{
			pool.insert(pool.begin(), intro.card);
			Prefs::SetInt(intro.flag, 1);
		}

	CurrentCardID = HeadSearch();
	if(WaitForAds)
		SetAdsFlag(true);
	if(Card_Space_Anim)
		Card_Space_Anim->SetTrigger("NextCard");
	IsDeathCard = lib && lib->IsCardIndex(CurrentCardID) && !lib->CardsDefault[CurrentCardID].CardThis.CardResultLeft.empty()
		&& lib->CardsDefault[CurrentCardID].CardThis.CardResultLeft[0].deathID != 0;
	PullController->SavePull();
	SetCard();
}

void GameManager::Balance()
{
	if(CardID::BalancerCounter > 0)
	{
		--CardID::BalancerCounter;
		return;
	}
	auto& pool = Pool();
	if(pool.size() < 3 || !Parametrs || !lib || !lib->IsCardIndex(pool[1]))
		return;
	if(!Parametrs->IsBalancerNeeded(lib->CardsDefault[pool[1]], pool[1]))
		return;
	if(!PullController->cardID)
		return;
	// Without a card that keeps the parameters away from their edges the search would never end;
	// it gives up, the pool stays as it is and the turn goes on.
	for(int draws = 1; draws <= BalancerDrawLimit; ++draws)
	{
		const int id = PullController->cardID->RandomCardID();
		if(lib->IsCardIndex(id) && !Parametrs->IsBalancerNeeded(lib->CardsDefault[id], id))
		{
			pool.insert(pool.begin(), id);
			CardID::BalancerCounter = platform::Random::Range(1, 5);
			return;
		}
		if(draws % BalancerLogEvery == 0)
			Log::Line("Cant find new card");
	}
	Log::Line("Balancer: no card found in " + Str(BalancerDrawLimit) + " draws, nothing inserted");
}

void GameManager::GetCard()
{
	if(WaitForAds && !IsAdsCard(CurrentCardID))
	{
		ClearDeathCards();
		WaitForAds = false;
		SetAdsFlag(false);
	}
	Balance();

	auto& pool = Pool();
	const int pending = Prefs::GetInt("PullCardsToAdd");
	if(pending > 0)
	{
		Log::Line("Asu2");
		pool.insert(pool.begin(), Prefs::GetInt("AddCardID" + Str(pending)));
		Prefs::SetInt("PullCardsToAdd", pending - 1);
	}

	CurrentCardID = HeadSearch();
	IsDeathCard = lib && lib->IsCardIndex(CurrentCardID) && !lib->CardsDefault[CurrentCardID].CardThis.CardResultLeft.empty()
		&& lib->CardsDefault[CurrentCardID].CardThis.CardResultLeft[0].deathID != 0;
	PullController->SavePull();
	SetCard();
	if(WaitForAds)
	{
		if(IsAdsCard(CurrentCardID))
		{
			Log::Line("Wait for ads");
			SetAdsFlag(true);
		}
		else
		{
			Log::Line("Wait for ads but not ads");
			ClearDeathCards();
			WaitForAds = false;
			SetAdsFlag(false);
		}
	}
	if(Card_Space_Anim)
		Card_Space_Anim->SetTrigger("NextCard");
}

std::string GameManager::TraceLine(bool deathOverlay) const
{
	const auto& pool = PullController ? PullController->Pull : std::vector<int>();
	std::string line = "C" + Str(CurrentCardID) + "N" + Str(pool.size() > 1 ? pool[1] : 0);
	if(deathOverlay)
		line += "D" + Str(CurrentDeathID);
	line += "P" + Str(::EventsManager::ProgressScale) + "A" + Str(ActionDebug) + "," + Str(PrevActionDebug) + ","
		+ Str(PrevPrevActionDebug) + "Ar" + Str(ActionArgument);
	return line;
}

void GameManager::SetCard()
{
	Show(_coffee, CurrentCardID == CoffeeCard);
	if(inventory)
		inventory->CheckForUsage(CurrentCardID);
	const bool known = lib && lib->IsCardIndex(CurrentCardID);
	const platform::Sprite picture = known ? lib->CardsDefault[CurrentCardID].CardThis.CardSprite : "";
	if(blink)
		blink->SetReference(picture);

	const std::string& language = Languages::CurrentLanguage;
	if(Prefs::GetInt("isDead") != 0)
	{
		if(debugText)
			debugText->text = TraceLine(true);
		BlinkSystem::SetSpace(true);
		if(CardSprite && lib && CurrentDeathID >= 0 && CurrentDeathID < static_cast<int>(lib->DeathDefault.size()))
			CardSprite->sprite = lib->DeathDefault[CurrentDeathID].CardSprite;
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

	if(debugText)
		debugText->text = TraceLine(false);
	if(CardSprite)
		CardSprite->sprite = picture;
	const bool king = (!kingSprite.empty() && picture == kingSprite)
		|| std::find(_kingCards.begin(), _kingCards.end(), CurrentCardID) != _kingCards.end();
	BlinkSystem::SetSpace(king);

	// The "Left" side's answer sits in the right-hand label and the other way round.
	const std::string id = Str(CurrentCardID);
	if(CardQuestion)
		CardQuestion->text = platform::Localization::Get("Card", id + "_Question");
	if(CardAnswerRight)
		CardAnswerRight->text = platform::Localization::Get("Card", id + "_Left");
	if(CardAnswerLeft)
		CardAnswerLeft->text = platform::Localization::Get("Card", id + "_Right");

	const std::string name = known ? lib->CardsDefault[CurrentCardID].characterName : "";
	if(PullLib::TranslatedName(name, "Russian"))
	{
		const std::string* shown = PullLib::TranslatedName(name, language);
		if(!shown)
			shown = PullLib::TranslatedName(name, "English");
		if(characterNameText)
			characterNameText->text = shown ? *shown : name;
		if(gallery)
			gallery->OpenCharacter(name);
	}
	else if(characterNameText)
		characterNameText->text = "Error: " + name;
}

// --- The turn ---

void GameManager::SelectSide(const std::string& side, const Result& result, int sideIndex, int step, int stepID)
{
	(void)side;
	(void)sideIndex;
	auto& pool = Pool();
	const std::string director = Director();

	if(events)
		events->AddProgress();
	if(Prefs::GetInt("isDead") == 1)
	{
		DeathBranch();
		return;
	}

	if(!result.CharacterToDetele.empty())
		CharacterUnlock::DeleteCharacter(result.CharacterToDetele);
	if(!result.CharacterToAdd.empty() && characters)
		characters->AddCharacter(result.CharacterToAdd);

	if(result.itemToDetele != 0)
	{
		RecordAction(17);
		if(inventory)
			inventory->RemoveItemByID(result.itemToDetele);
	}
	if(result.itemToAdd != 0)
	{
		RecordAction(16);
		if(guide)
			guide->CheckGuide(14);
		if(inventory)
			inventory->AddItem(result.itemToAdd);
	}

	if(result.eventToDetele != 0)
	{
		RecordAction(18);
		if(events)
			events->RemoveEvent(result.eventToDetele);
	}
	if(result.eventToAdd != 0)
	{
		RecordAction(19);
		if(events)
			events->AddEvent(result.eventToAdd);
		if(guide)
			guide->CheckGuide(13);
	}

	if(lib)
	{
		lib->RememberCard(CurrentCardID);
		if(result.changeUniqStatus)
			lib->ChangeUniqStatus(CurrentCardID, result.setUniqForGame);
	}

	for(const auto& relation : result.charactersRelation)
	{
		if(relation.value < 0.f)
			Show(relationsDownObject, true);
		if(relation.value > 0.f)
			Show(relationsUpObject, true);
		CharacterUnlock::ChangeRelations(relation.character, relation.value);
	}

	if(Parametrs)
	{
		Parametrs->Param_Add(result.Security, result.Infuence, result.Money, result.Secrecy, true);
		const int devices = SpyDevicesController::DevicesAmount();
		if(devices >= 1)
			Parametrs->Param_Add(0.f, 0.f, 0.f, static_cast<float>(devices) * 0.1f * -0.25f, false);
	}

	if(events)
		events->ApplyProgressRules(result.progress);

	const int days = lib && lib->IsCardIndex(CurrentCardID) ? lib->CardsDefault[CurrentCardID].addPlayedTime : 0;
	if(events)
		events->AddTime(days);
	if(days > 0)
	{
		if(daysAnim)
			daysAnim->SetTrigger("DayAnim");
		if(daysText)
			daysText->text = "Day " + Str(Prefs::GetInt("PlayedTimeID" + director));
	}
	::EventsManager::SaveEvents();

	const std::string samples = "characterGetGraphAmount" + director;
	const int n = Prefs::GetInt(samples);
	Prefs::SetFloat("characterGetGraph" + director + "Number" + Str(n), ::EventsManager::ProgressScale);
	Prefs::SetInt(samples, n + 1);

	for(const auto& command : result.resultEvents)
		DoEvent(command.action, command.actionArgument);

	Extentions::AddValueToPlayerPref("GORCounter");
	Extentions::AddValueToPlayerPref("204Counter");

	if(result.deathID != 0)
	{
		Extentions::AddValueToPlayerPref("AchievementCount0");
		if(events)
			events->RemoveAfterDeath();
		CurrentDeathID = result.deathID;
		// Kept so that a game closed on the death overlay shows the same death when it starts again.
		Prefs::SetInt("CurrentDeathID", CurrentDeathID);
		if(gallery)
			gallery->OpenDeath(result.deathID);
		if(Parametrs)
			Parametrs->ResetParametrsToDeath();
		const int status = lib && result.deathID >= 0 && result.deathID < static_cast<int>(lib->DeathDefault.size())
			? lib->DeathDefault[result.deathID].setStatus
			: 0;
		Prefs::SetInt("StatusID" + director, status < 2 ? 1 : status);
		Prefs::SetInt("isDead", 1);
		Prefs::SetInt("Dialog", 1);
		Show(_scannerButton, false);
		if(lib)
			lib->ResetUniqChains();
	}

	if(result.miniGameToStart > 0)
	{
		Log::Line("MiniGame: " + Str(result.miniGameToStart));
		if(_minigames)
			_minigames->StartMiniGame(result.miniGameToStart);
		return;
	}

	if(!pool.empty())
		pool.erase(pool.begin());
	if(events)
		events->StepEvent();

	if(stepID != 0)
		PullController->PullAddWithStep(stepID, step);
	else if(pool.size() <= static_cast<std::size_t>(PoolRefillSize))
		PullController->PullAddRandom();

	if(ads)
		ads->CheckSaver();

	if(Parametrs)
	{
		const int limit = Parametrs->CheckLimits();
		if(limit != 0 && result.deathID == 0 && !WaitForAds)
			PullController->PullAddCardAt0(limit);
	}

	if(achievements)
		achievements->CheckAchievements();
	PullController->SavePull();
	AfterSelect();
	GetCard();
	CheckOnForcedCards();
	InvokeCardSlided();
}

void GameManager::DeathBranch()
{
	ClearDeathCards();
	PullController->SavePull();
	InvokeCardSlided();

	if(Prefs::GetInt("FirstDeathDialog") == 0)
	{
		Prefs::SetInt("FirstDeathDialog", 1);
		Prefs::SetInt("isDead", 0);
		PullController->Pull.insert(PullController->Pull.begin(), FirstDeathDialogCard);
		PullController->SavePull();
		GetCard();
		return;
	}

	const int deaths = Prefs::GetInt("DeathsBeforeAds");
	const int r = platform::Random::Range(1, 3);
	const bool adsDisabled = Prefs::GetInt("AdsDisabled") != 0;
	if(deaths > r)
	{
		Prefs::SetInt("DeathsBeforeAds", 0);
		if(!adsDisabled && ads)
			ads->GameOver();
	}
	else if(!adsDisabled)
		Prefs::SetInt("DeathsBeforeAds", deaths + 1);
	if(Parametrs)
		Parametrs->ResetParametrsToDeath();
	if(toBlack)
		toBlack->SetTrigger("End");
}

void GameManager::AfterSelect()
{
	if(Prefs::GetInt("DevicesEnabled") == 0)
		return;
	for(const auto& attempt : _TrySpawnDevice)
		attempt();
}

void GameManager::CheckOnForcedCards()
{
	if(!lib)
		return;
	auto& pool = Pool();
	bool inserted = false;
	for(const int id : lib->ForcedCardsID)
	{
		const std::string used = "CardUsed" + Str(id);
		if(Prefs::GetInt(used) != 0 || !IsCardRequirements(id))
			continue;
		InsertAt(pool, 1, id);
		Prefs::SetInt(used, 1);
		inserted = true;
	}
	// "CardUsed" is written at once, so the pool holding the card must be too: a game closed before
	// the next answer would otherwise lose the story card for good.
	if(inserted)
		PullController->SavePull();
}

void GameManager::ReplaceCard(int cardToReplace)
{
	InsertAt(Pool(), 1, cardToReplace);
	ChangeCurrentCard();
}

void GameManager::ChangeCurrentCard()
{
	auto& pool = Pool();
	if(!pool.empty())
		pool.erase(pool.begin());
	if(events)
		events->StepEvent();
	PullController->SavePull();
	GetCard();
}

void GameManager::InvokeCardSlided()
{
	// A listener may subscribe another; run the ones there now.
	const auto listeners = OnCardSlided;
	for(const auto& listener : listeners)
		if(listener)
			listener();
}

// --- Pool clean-up ---

void GameManager::ClearDeathCards()
{
	auto& pool = Pool();
	const auto found = std::find_if(pool.begin(), pool.end(),
		[](int id) { return id >= FirstDeathCard && id <= LastDeathCard; });
	if(found == pool.end())
		return;
	pool.erase(found);
	ClearAdsCards();
}

void GameManager::ClearAdsCards()
{
	auto& pool = Pool();
	pool.erase(std::remove_if(pool.begin(), pool.end(), IsAdsCard), pool.end());
}

bool GameManager::IsAdsCard(int cardID)
{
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
	WaitForAds = true;
	if(ads)
		ads->UserChoseToWatchAd(3);
}

void GameManager::AdsAction(int id)
{
	if(id == 1 && Parametrs)
		Parametrs->Param_Mid(0.5f, 0.5f, 0.5f, 0.5f);
	Log::Line("Ads action: " + Str(id));
	WaitForAds = false;
	SetAdsFlag(false);
}

// --- Eligibility ---

bool GameManager::IsCardRequirements(int rnd) const
{
	if(!PullController || !PullController->cardID)
		return false;
	return PullController->cardID->IsCardRequirements(rnd);
}

bool GameManager::IsCardRequirements(int rnd, const std::string& text)
{
	(void)text;
	if(rnd == 2)
	{
		Log::Line("Asu3");
		EraseFirst(Pool(), 2);
		return false;
	}
	if(rnd == 1)
	{
		EraseFirst(Pool(), 1);
		return false;
	}
	Log::Line("Rnd: " + Str(rnd));
	if(!PullController || !PullController->cardID)
		return false;
	// The card at the head is in the pool by definition: the pool-position rule does not apply.
	CardID& draw = *PullController->cardID;
	::PullController* const pool = draw.pull;
	draw.pull = nullptr;
	const bool eligible = draw.IsCardRequirements(rnd);
	draw.pull = pool;
	return eligible;
}

// --- Forwards ---

void GameManager::PayCoins(float amount)
{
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
	WaitForAds = false;
	ActionDebug = 0;
	PrevActionDebug = 0;
	PrevPrevActionDebug = 0;
	ActionArgument = 0;
	isDead = 0;
	AdsStatus = 0;
	_errorsShown = 0;
}
