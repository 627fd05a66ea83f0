/*
 * Tests pack counts, the table that displays them, the prizes drawn from them and the carousel
 * that picks one. Counts live in Prefs under one key per kind, and the table, the additions and
 * the removals work from those keys. Opening a pack draws prizes and writes the gains back to
 * Prefs. The carousel keeps its position and movement in statics, which the last test sets
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/CharacterUnlock.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "progression/PackMenuUI.h"
#include "progression/PackageOpen.h"
#include "progression/PackageShow.h"

using platform::Prefs;

namespace {

// Sets up the table and the opening station, with the random generator seeded the same way for
// each test.
class Packs : public ::testing::Test
{
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(3);
		scene = &platform::SceneManager::ActiveScene();
		show = scene->CreateObject("PackageShow")->AddComponent<PackageShow>();
		// Three kinds exist, numbered 0 to 2. A test below relies on kind 7 being outside that
		// range.
		show->packsAmount = 3;
		open = scene->CreateObject("PackStation")->AddComponent<PackageOpen>();
		// The test of duplicates expects two of these names back from GiveBonus, "research" and
		// "coins", so the icon can be told by its text.
		open->lootIconSprite = {"prize", "room", "new", "coins", "research"};
		open->coinsSprite = "coin";
	}
	void TearDown() override { platform::SceneTestReset(); }

	// A table of three places with one model per kind; which kind each place shows, -1 for none.
	std::vector<int> TableShows()
	{
		std::vector<int> kinds;
		for(const auto& place : show->_packages)
		{
			// A place with no active model stays at -1, which keeps an empty place apart from kind
			// 0.
			int shown = -1;
			for(std::size_t kind = 0; kind < place.objs.size(); ++kind)
				if(place.objs[kind]->ActiveSelf())
					shown = static_cast<int>(kind);
			kinds.push_back(shown);
		}
		return kinds;
	}

	platform::Scene* scene = nullptr;
	PackageShow* show = nullptr;
	PackageOpen* open = nullptr;
};

// Places are filled from the highest kind down, then ordered with the lowest kind first. Counts of
// 5, 1 and 0 take one of kind 1 and two of kind 0, shown as 0, 0, 1. Counts of 1, 0 and 4 fill the
// table with kind 2 and leave kind 0 out.
TEST_F(Packs, TheTableShowsAtMostThreeTheDearestKindsFirstAndTheLowestInPlaceZero)
{
	std::vector<PackageShow::Packages> places(3);
	for(auto& place : places)
		for(int kind = 0; kind < 3; ++kind)
			place.objs.push_back(scene->CreateObject("Model"));
	show->SetTable(places);
	struct Case
	{
		std::vector<int> counts;
		std::vector<int> shown;
	};
	const Case cases[] = {
		{{5, 1, 0}, {0, 0, 1}},
		{{0, 0, 0}, {-1, -1, -1}},
		{{1, 0, 4}, {2, 2, 2}},
		{{1, 1, 1}, {0, 1, 2}},
		{{0, 2, 0}, {1, 1, -1}},
	};
	for(const Case& c : cases)
	{
		for(int kind = 0; kind < 3; ++kind)
			Prefs::SetInt("packsAmount" + std::to_string(kind), c.counts[static_cast<std::size_t>(kind)]);
		// The same models serve every case, so loading must also hide what the case before had
		// shown. The row of zeros checks this right after a full table.
		show->LoadPackages();
		EXPECT_EQ(TableShows(), c.shown) << c.counts[0] << c.counts[1] << c.counts[2];
	}
}

TEST_F(Packs, CountsKeepPacksThatArrivedWithoutTheTableAndNeverGoBelowZero)
{
	// Loads while the store is empty, so the table has seen zero packs. If AddPack wrote those old
	// counts back, the pack of kind 2 stored next would be lost.
	show->LoadPackages();
	// The studio's pages give a pack of kind 2 straight into the store.
	Prefs::SetInt("packsAmount2", 1);
	show->AddPack(0);
	EXPECT_EQ(Prefs::GetInt("packsAmount0"), 1);
	EXPECT_EQ(Prefs::GetInt("packsAmount2"), 1);
	show->RemovePack(1);
	EXPECT_EQ(Prefs::GetInt("packsAmount1"), 0);
	show->AddPack(7);
	EXPECT_EQ(Prefs::GetInt("packsAmount7"), 0);
}

TEST_F(Packs, ADuplicateCharacterRaisesItsResearchAndOnceAboveOnePaysCoins)
{
	// Character 20 has the research 1.
	CharacterUnlock::CharactersList = {1, 20};
	// The row carries the character 20 and the 60 coins that a duplicate pays once its research is
	// above 1.
	const std::vector<CrateItemInfo> loot = {{"portraits/Orvan_035", platform::Color::White(), 2, 20, 60, 100}};
	Prefs::SetFloat("research1progress", 0.9f);
	auto [icon, sprite] = open->GiveBonus(0, loot, "portraits/Orvan_035");
	EXPECT_EQ(icon, "research");
	// 0.9 is not above 1, so the full step of 0.25 is added and the result may pass 1. At 1.15 the
	// next duplicate pays coins and leaves the progress alone.
	EXPECT_NEAR(Prefs::GetFloat("research1progress"), 1.15f, 1e-5f);
	std::tie(icon, sprite) = open->GiveBonus(0, loot, "portraits/Orvan_035");
	EXPECT_EQ(icon, "coins");
	EXPECT_EQ(sprite, "coin");
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 60.f);
	EXPECT_NEAR(Prefs::GetFloat("research1progress"), 1.15f, 1e-5f);
	// Exactly 1 still takes the research step.
	Prefs::SetFloat("research1progress", 1.f);
	std::tie(icon, sprite) = open->GiveBonus(0, loot, "portraits/Orvan_035");
	EXPECT_EQ(icon, "research");
}

// Each entry of priseId names the pack whose rows supply that prize. The entries {0, 0, 1} draw
// twice from the furniture and once from the cards. Each pack has a single row, so the outcome
// does not depend on the random generator.
TEST_F(Packs, EachPrizeIsDrawnFromTheTableItsEntryNames)
{
	PackageInfo furniture;
	furniture.priseId = {0, 0, 1};
	furniture.crateItems = {{"room/lamp", platform::Color::White(), 0, 1, 0, 100}};
	PackageInfo cards;
	cards.priseId = {1};
	cards.crateItems = {{"items/a", platform::Color::White(), 1, 150, 0, 100}};
	open->packs = {furniture, cards};
	const auto loot = open->GetLoot(0);
	ASSERT_EQ(loot.size(), 3u);
	int rooms = 0;
	for(const auto& prize : loot)
		rooms += prize.type == 0 ? 1 : 0;
	EXPECT_EQ(rooms, 2);
	// Both furniture prizes are piece 1, so its count reaches 2. The card prize is queued instead,
	// as a number of cards to add and a numbered key with the card's id.
	EXPECT_EQ(Prefs::GetInt("ItemAmount1"), 2);
	EXPECT_EQ(Prefs::GetInt("PullCardsToAdd"), 1);
	EXPECT_EQ(Prefs::GetInt("AddCardID1"), 150);
	// A kind beyond the rows opens as kind 0.
	EXPECT_EQ(open->GetPack(9).priseId.size(), 3u);
}

// True moves towards kind 0 and false towards the last kind. A refused move shows as _isChanging
// staying false.
TEST_F(Packs, TheCarouselStopsAtBothEnds)
{
	auto* menu = scene->CreateObject("PackView")->AddComponent<PackMenuUI>();
	for(int kind = 0; kind < 3; ++kind)
		menu->packs.push_back(scene->CreateObject("Pack"));
	menu->ChangePack(true);
	EXPECT_FALSE(PackMenuUI::_isChanging) << "no kind left of 0";
	PackMenuUI::_currentPackId = 2;
	menu->ChangePack(false);
	EXPECT_FALSE(PackMenuUI::_isChanging) << "no kind right of the last";
	menu->ChangePack(true);
	EXPECT_TRUE(PackMenuUI::_isChanging);
	// While a pack is open the carousel stays.
	PackMenuUI::_isChanging = false;
	PackageOpen::SetOpening(true);
	menu->ChangePack(true);
	EXPECT_FALSE(PackMenuUI::_isChanging);
}

}  // namespace
