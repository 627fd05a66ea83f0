/*
 * Checks how the name of a saved key leads to the component that owns it: first how a single
 * pattern matches a name, then how names are looked up and grouped through the components' tables.
 * Most checks use names written in the tests. The last one goes the other way, letting the pool
 * write into an in-memory store and looking up what it finds there.
 */
#include <gtest/gtest.h>

#include "Tools/SaveMap.h"
#include "cards/PullController.h"

namespace {

using platform::SaveKey;

// {n} takes one or more digits and {name} a non-empty run that may mix letters, digits,
// underscores and hyphens; the other characters match literally, and the whole key must be used
// up. PullCard{n} takes PullCard12, but not PullCard, which has no number, nor PullCard1x, which
// leaves an x over.
TEST(SaveKeyTest, PatternsMatchTheirKeysOnly)
{
	const struct
	{
		const char* pattern;
		const char* key;
		bool matches;
	} cases[] = {
		{"PullCardsAmount", "PullCardsAmount", true},
		{"PullCardsAmount", "PullCardsAmount1", false},
		{"PullCard{n}", "PullCard12", true},
		{"PullCard{n}", "PullCard", false},
		{"PullCard{n}", "PullCardsAmount", false},
		{"PullCard{n}", "PullCard1x", false},
		{"CharacterAchieve{n}Number{n}", "CharacterAchieve3Number11", true},
		{"CharacterAchieve{n}Number{n}", "CharacterAchieve3Number", false},
		{"{n}GalleryDeath", "14GalleryDeath", true},
		{"{n}GalleryDeath", "14GalleryDeathFirstName", false},
		{"{name}Gallery", "Orvan_079-1Gallery", true},
		{"{name}Gallery", "Gallery", false},
		{"{name}Gallery", "14GalleryDeath", false},
	};
	for(const auto& c : cases)
		EXPECT_EQ((SaveKey{c.pattern, platform::Prefs::Type::Int, ""}.Matches(c.key)), c.matches)
			<< c.pattern << " against " << c.key;
}

TEST(SaveMapTest, GroupsKeysByOwnerWithUnclaimedKeysLast)
{
	const std::vector<std::pair<std::string, std::string>> keys = {
		{"CardStatus4", "2"}, {"NoSuchKey", "1"}, {"PullCard0", "259"}, {"PullCardsAmount", "1"}};
	// The groups do not follow the input: CardStatus4 comes first there, yet its owner PullLib is
	// second, and NoSuchKey moves from second place to the last group.
	const auto groups = SaveMap::ByOwner(keys);
	// An assertion that stops the test, because the lines below index three groups.
	ASSERT_EQ(groups.size(), 3u);
	EXPECT_EQ(groups[0].owner, "PullController");
	// Each key keeps its value, and the two keys of one owner, apart from the others in the input,
	// share one group.
	EXPECT_EQ(groups[0].keys, (std::vector<std::pair<std::string, std::string>>{{"PullCard0", "259"}, {"PullCardsAmount", "1"}}));
	EXPECT_EQ(groups[1].owner, "PullLib");
	EXPECT_EQ(groups[2].owner, SaveMap::Other);
	EXPECT_EQ(groups[2].keys.front().first, "NoSuchKey");
}

// The keys as existing saves hold them, each under the component whose Keys name it: a constant that
// drifts from the save's name leaves that key to no owner.
TEST(SaveMapTest, SavedKeysKeepTheirNamesUnderTheirOwners)
{
	// Names that look alike can have different owners: PlayedTime3 belongs to PersonsManager and
	// PlayedTimeID3 to EventsManager, firstStart1 to StorageSystem and firstStart to
	// BrowserLibrary. A pattern made wider in one table can therefore claim a key of another.
	const struct
	{
		const char* key;
		const char* owner;
	} cases[] = {
		{"charactersAmount", "PersonsManager"},
		{"currentCharacterID", "PersonsManager"},
		{"AvatarID3", "PersonsManager"},
		{"PlayedTime3", "PersonsManager"},
		{"characterGetGraph2Number14", "PersonsManager"},
		{"characterGetGraph2StartValue", "PersonsManager"},
		{"Council", "PersonsManager"},
		{"PlayedTimeID3", "EventsManager"},
		{"Event0", "EventsManager"},
		{"ProgressScale", "EventsManager"},
		{"shopDay", "EventsManager"},
		{"coins", "EventsManager"},
		{"Item4", "InventoryController"},
		{"GORCounter", "InventoryController"},
		{"204Counter", "InventoryController"},
		{"candyEvent", "InventoryController"},
		{"firstStart1", "StorageSystem"},
		{"Icon4", "NewIcons"},
		{"ShopItem2", "ShopSystem"},
		{"PullDeathToAdd", "ShopSystem"},
		{"ItemAmount12", "BrowserLibrary"},
		{"rotationY0", "BrowserLibrary"},
		{"firstStart", "BrowserLibrary"},
		{"AchieveStatus9", "AchievementsManager"},
		{"AchEd2", "AchievementsManager"},
		{"CharacterAchieve1Number3", "AchievementsManager"},
		{"characterGetAchievementsID1Number3", "AchievementsManager"},
		{"research7minute", "ResearchSystem"},
		{"research7progress", "ResearchSystem"},
		{"CardStatusResearch40", "ResearchSystem"},
		{"DevicesEnabled", "SpyDevicesController"},
		{"currentEd", "SpawnRandom"},
		{"ed1p3", "SpawnRandom"},
		{"stage2item4", "SpawnRandom"},
		{"ed2status", "ed2dialogs"},
		{"AfterShopGuide", "ShopGuideController"},
		{"StartCutScene", "StartCutScene"},
		{"cardRotationZ", "ClickToScene"},
		{"StartCard", "GameManager"},
		{"Generator-NewCardId", "CardEditorTool"},
	};
	// Comparing with a list of one name demands exactly one owner: both an unclaimed key and a key
	// claimed twice fail.
	for(const auto& c : cases)
		EXPECT_EQ(SaveMap::OwnersOf(c.key), std::vector<std::string>{c.owner}) << c.key;
}

// A component's table names the keys its code writes: the pool's save is read back by its table.
TEST(SaveMapTest, ThePoolsTableClaimsWhatItsSaveWrites)
{
	// The loop below judges every key in the store, so the store has to be switched before the
	// pool writes; a key from elsewhere would count against the pool's table.
	platform::Prefs::UseMemory();
	PullController pool;
	pool.Pull = {259, 10, 10};
	pool.SavePull();
	// These two calls are static and go past the pool object, but the keys they write must be
	// claimed by the same table.
	PullController::AddCardToPull(40);
	PullController::SetNewDirectorDialog(true);
	for(const auto& [key, value] : platform::Prefs::Dump())
		EXPECT_EQ(SaveMap::OwnersOf(key), std::vector<std::string>{"PullController"}) << key;
}

}  // namespace
