#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardID.h"
#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "localization/Languages.h"
#include "notify/MassageQueue.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/scene/StaticState.h"
#include "online/AdsSystem.h"
#include "progression/AchievementsManager.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "turn/BlinkSystem.h"
#include "world/MinigamesController.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/SpyDevicesController.h"

namespace test {

// A card scene built in code around the turn controller: a library of plain cards 0 .. size-1 that
// the one character in play ("Assistant") brings, the draw, the pool, the parameters, the events,
// the inventory and the card table's texts. Components wake but do not start; the test drives them.
// Built in a scene of its own, or in the one given (the active scene, for the components that find
// each other there by name).
struct TurnWorld
{
	std::unique_ptr<platform::Scene> _ownScene;
	platform::Scene& scene;
	PullLib* lib = nullptr;
	CardID* draw = nullptr;
	PullController* pool = nullptr;
	CharacterUnlock* roster = nullptr;
	InventoryController* inventory = nullptr;
	EventsManager* events = nullptr;
	Parametrs* parametrs = nullptr;
	GameManager* manager = nullptr;
	MassageQueue* massages = nullptr;
	AchievementsManager* achievements = nullptr;
	GuidSystem* guide = nullptr;
	GalleryController* gallery = nullptr;
	MinigamesController* minigames = nullptr;
	AdsSystem* ads = nullptr;
	platform::Animator* cardAnim = nullptr;
	platform::Animator* toBlack = nullptr;

	explicit TurnWorld(int size = 1200, platform::Scene* in = nullptr)
		: _ownScene(in ? nullptr : std::make_unique<platform::Scene>("TurnTest")), scene(in ? *in : *_ownScene)
	{
		platform::Prefs::UseMemory();
		platform::Random::Seed(11);
		platform::Localization::Reset();
		platform::GameErrorGuard::Reset();
		platform::StaticState::ResetAll();

		CharacterTable table;
		table.characters = {{1, "Assistant", "", 1.f}};
		CharacterUnlock::BuildTables(table);
		CharacterUnlock::CharactersList = {1};

		scene.BeginBuild();
		lib = Add<PullLib>("PullLib");
		draw = Add<CardID>("CardID");
		pool = Add<PullController>("PullController");
		roster = Add<CharacterUnlock>("CharacterUnlock");
		inventory = Add<InventoryController>("InventoryController");
		events = Add<EventsManager>("EventsManager");
		parametrs = Add<Parametrs>("Parametrs");
		manager = Add<GameManager>("GameManager");
		massages = manager->gameObject().AddComponent<MassageQueue>();
		manager->massages = massages;
		achievements = Add<AchievementsManager>("AchievementsManager");
		guide = Add<GuidSystem>("Guide");
		gallery = Add<GalleryController>("Gallery");
		minigames = Add<MinigamesController>("Minigames");
		ads = Add<AdsSystem>("AdsSystem");
		cardAnim = Add<platform::Animator>("Card");
		toBlack = Add<platform::Animator>("ToBlack");

		for(int id = 0; id < size; ++id)
		{
			PullController::Card card;
			card.chance = 100;
			card.characterName = "Assistant";
			card.CardThis.CardID = id;
			card.CardThis.CardResultLeft.emplace_back();
			card.CardThis.CardResultRight.emplace_back();
			lib->CardsDefault.push_back(card);
		}
		lib->DeathDefault.resize(4);
		lib->DeathDefault[3] = PullController::Death(3, "deaths/Fire", "", 5);
		std::vector<int> drawn;
		for(int id = 100; id < 140; ++id)
			drawn.push_back(id);
		Cards(drawn);

		CardID::CharacterUnlock = roster;
		draw->pullLib = lib;
		draw->pull = pool;
		draw->inventory = inventory;
		draw->events = events;
		pool->lib = lib;
		pool->cardID = draw;
		pool->GameManager = manager;
		events->parametrs = parametrs;
		events->inventory = inventory;
		events->pull = pool;
		events->massages = massages;
		// No money card during a test.
		events->daysToMoney = 100000;
		inventory->events = events;
		inventory->parametrs = parametrs;
		inventory->massages = massages;
		inventory->itemEventAction = [m = manager](const std::string& command, int argument) {
			m->ItemEventAction(command, argument);
		};
		inventory->isDeathCard = [] { return GameManager::IsDeathCard; };

		manager->Parametrs = parametrs;
		manager->EventsManager = events;
		manager->events = events;
		manager->lib = lib;
		manager->PullController = pool;
		manager->characters = roster;
		manager->inventory = inventory;
		manager->achievements = achievements;
		manager->guide = guide;
		manager->gallery = gallery;
		manager->_minigames = minigames;
		minigames->changeCurrentCard = [m = manager] { m->ChangeCurrentCard(); };
		minigames->replaceCard = [m = manager](int card) { m->ReplaceCard(card); };
		// Minigames 1 to 3 exist, with nothing to show: a number past them is refused.
		minigames->_miniGames.resize(4);
		manager->ads = ads;
		ads->adsAction = [m = manager](int id) { m->AdsAction(id); };
		manager->toBlack = toBlack;
		manager->Card_Space_Anim = cardAnim;
		manager->CardQuestion = Text("CardQuestion");
		manager->CardAnswerLeft = Text("CardAnswerLeft");
		manager->CardAnswerRight = Text("CardAnswerRight");
		manager->characterNameText = Text("CharacterName");
		manager->debugText = Text("DebugText");
		auto* panel = scene.CreateObject("Massage");
		panel->SetActive(false);
		massages->massage.massageObj = panel;
		massages->massage.text1 = Text("MassageTitle");
		massages->massage.text2 = Text("MassageText");
		scene.EndBuild();
		GameManager::manager = manager;
	}

	template<class T>
	T* Add(const char* name)
	{
		return scene.CreateObject(name)->AddComponent<T>();
	}

	platform::Text* Text(const char* name)
	{
		return scene.CreateObject(name)->AddComponent<platform::Text>();
	}

	// The cards the random draw brings, n = 1, 2, ... in order.
	void Cards(const std::vector<int>& ids)
	{
		PullLib::CharactersCardsID.clear();
		for(std::size_t n = 0; n < ids.size(); ++n)
			PullLib::CharactersCardsID[{"Assistant", static_cast<int>(n) + 1}] = ids[n];
		PullLib::CharacterLength["Assistant"] = static_cast<int>(ids.size());
	}

	// A card that is never eligible.
	void Block(int id) { lib->CardsDefault[id].status = 2; }

	PullController::Result& Left(int id) { return lib->CardsDefault[id].CardThis.CardResultLeft[0]; }
	PullController::Result& Right(int id) { return lib->CardsDefault[id].CardThis.CardResultRight[0]; }

	// The pool, then the card at its head is shown.
	void Show(const std::vector<int>& ids)
	{
		pool->Pull = ids;
		manager->GetCard();
	}

	// The player answers the card on the table with a result.
	void Answer(const PullController::Result& result)
	{
		manager->SelectSide("Left", result, 0, result.cStep, result.cID);
	}
};

}  // namespace test
