// Values read back from the store: the input is a list of writes (which key, which index, which
// value, and now and then a value of the wrong type) made to a fresh store, as a damaged or foreign
// save would hold them. Then the roster, the pool, the events and the progress are loaded on a small
// card library and a few cards are drawn. Loading may drop what it cannot use, but must not crash,
// hang, or keep an id that the tables do not hold.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/CardID.h"
#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "fuzz/FuzzSupport.h"
#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "BuildPaths.h"

using platform::Prefs;

namespace {

// The keys a save holds for these loaders; an indexed key gets the index appended.
struct SavedKey {
	const char* name;
	bool indexed;
	bool isFloat;
};
const SavedKey kKeys[] = {
	{"PullCardsAmount", false, false},
	{"PullCard", true, false},
	{"PullCardsToAdd", false, false},
	{"AddCardID", true, false},
	{"Dialog", false, false},
	{"CharactersAmount", false, false},
	{"Character", true, false},
	{"CharactersRelations", true, true},
	{"EventsAmount", false, false},
	{"Event", true, false},
	{"ComplexLife", false, true},
	{"ProgressScale", false, true},
	{"CardStatus", true, false},
	{"charactersAmount", false, false},
};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
// The fresh pool starts with card 259.
constexpr int kLibrarySize = 300;

// Small indexes mostly, so that counts and their entries meet; now and then a hostile one.
int Index(fuzz::InputReader& input)
{
	const uint8_t byte = input.Byte();
	return byte < 0xf0 ? byte % 24 : input.Int();
}

void WriteSavedValues(fuzz::InputReader& input)
{
	while(!input.Empty())
	{
		const uint8_t kind = input.Byte();
		const SavedKey& key = kKeys[(kind & 0x7f) % kKeyCount];
		const std::string name = key.indexed ? key.name + std::to_string(Index(input)) : key.name;
		// The high bit writes the value with a type the loader does not expect.
		if(kind & 0x80)
			Prefs::SetString(name, input.Text(16));
		else if(key.isFloat)
			Prefs::SetFloat(name, input.Float());
		else
			Prefs::SetInt(name, input.Int());
	}
}

PullController::Card PlainCard(int id)
{
	PullController::Card card;
	card.chance = 100;
	card.CardThis.CardID = id;
	card.CardThis.CardResultLeft.emplace_back();
	card.CardThis.CardResultRight.emplace_back();
	return card;
}

const EventsContent& FixtureEvents()
{
	static const EventsContent events = []
	{
		platform::ContentReport report;
		EventsContent read = EventsContent::Read(DIRECTOR_FIXTURES_DIR "/events", report);
		if(!report.Ok())
			fuzz::Fail("the events fixture does not load:\n" + report.Text());
		return read;
	}();
	return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	platform::Log::SetEcho(false);
	platform::SceneTestReset();
	Prefs::UseMemory();
	platform::Random::Seed(5);

	GameContent content;
	content.events = FixtureEvents();
	Content::Install(std::move(content));

	CharacterTable table;
	table.characters = {{1, "Assistant", "", 1.f}, {2, "Architect", "", 1.f}, {3, "Purifiers", "", 0.5f}};
	table.defaultRoster = {1, 2};
	CharacterUnlock::BuildTables(table);

	fuzz::InputReader input(data, size);
	WriteSavedValues(input);

	auto& scene = platform::SceneManager::ActiveScene();
	auto* parametrs = scene.CreateObject("Parametrs")->AddComponent<Parametrs>();
	parametrs->InitDivider();
	auto* inventory = scene.CreateObject("InventoryController")->AddComponent<InventoryController>();
	auto* events = scene.CreateObject("EventsManager")->AddComponent<EventsManager>();
	events->backgroundEvents = Content::Get().events.backgroundEvents;
	events->parametrs = parametrs;
	events->inventory = inventory;
	events->daysToMoney = 1000;
	auto* roster = scene.CreateObject("CharacterUnlock")->AddComponent<CharacterUnlock>();

	// The loaders and the draws only read the cards; building them is most of an input's time.
	static PullLib lib;
	if(lib.CardsDefault.empty())
		for(int id = 0; id < kLibrarySize; ++id)
			lib.CardsDefault.push_back(PlainCard(id));
	// Enough cards for every character that the draws below always find one.
	const std::string characters[] = {"Assistant", "Architect", "Purifiers"};
	for(int c = 0; c < 3; ++c)
	{
		for(int n = 1; n <= 10; ++n)
			PullLib::CharactersCardsID[{characters[c], n}] = 10 + 10 * c + n;
		PullLib::CharacterLength[characters[c]] = 10;
	}

	CardID draw;
	PullController pool;
	draw.pullLib = &lib;
	draw.pull = &pool;
	draw.inventory = inventory;
	draw.events = events;
	pool.lib = &lib;
	pool.cardID = &draw;
	CardID::CharacterUnlock = roster;

	try
	{
		roster->Start();
		CharacterUnlock::LoadRelations();
		pool.LoadPull();
		events->LoadEvents();
		events->LoadProgress();
		if(!std::isfinite(EventsManager::ComplexLifeScale) || !std::isfinite(EventsManager::ProgressScale))
			fuzz::Fail("a progress value was loaded as NaN or infinite");
		for(int i = 0; i < 4; ++i)
			pool.PullAddRandom();
		events->StepEvent();
		events->FixedUpdate();
	}
	catch(const platform::GameError&)
	{
		// A game error is the answer the game gives to a state it cannot use; it is shown, not a crash.
	}

	for(const int id : pool.Pull)
		if(!lib.IsCardIndex(id))
			fuzz::Fail("the pool kept card " + std::to_string(id) + ", which the library does not hold");
	if(CharacterUnlock::CharactersList.empty())
		fuzz::Fail("the roster was loaded empty: no card can be drawn");
	for(const int id : CharacterUnlock::CharactersList)
		if(!CharacterUnlock::CharacterName.count(id))
			fuzz::Fail("the roster kept character " + std::to_string(id) + ", which the table does not hold");
	for(const int id : events->currentEvents)
		if(id < 0 || id >= static_cast<int>(events->backgroundEvents.size()))
			fuzz::Fail("the events kept event " + std::to_string(id) + ", which the table does not hold");

	platform::SceneTestReset();
	return 0;
}
