/*
 * Checks how a folder of card files is loaded: what good files become in the library and its
 * tables, and which fault a broken one raises. Most tests copy the fixture folder, change or
 * remove files in the copy, load it and look in the report for a fault by file, record and field.
 * Loading also takes the character roster, against which names are checked, and a list of card ids
 * that must be defined. The last test skips the files and validates records built in code.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>

#include "BuildPaths.h"
#include "content/CardContent.h"
#include "content/CharacterContent.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Source of the copies; the tests write only to their temporary folder.
const std::filesystem::path fixture = std::filesystem::path(DIRECTOR_FIXTURES_DIR) / "cards" / "content";
// The cards the fixture defines, standing in for the ids the turn names.
constexpr std::array<int, 4> FixtureIds = {3, 4, 5, 7};

// The characters the content may refer to. A name outside this table is a fault, as the cases with
// "Architekt" and "Nobody" show.
CharacterTable Roster()
{
	CharacterTable table;
	table.characters = {{1, "Assistant", "", 1.f}, {2, "Architect", "", 1.f}, {3, "Purifiers", "", 1.f}};
	return table;
}

// A copy of the fixture in which a test may change one file.
class CardContentTest : public ::testing::Test
{
protected:
	// gtest builds a new fixture object for each test, so every test begins with its own copy.
	void SetUp() override { test::CopyTree(fixture, dir.Path()); }

	// Throws if the file is missing or isn't valid JSON, which fails the test at once.
	json Read(const std::string& file) const
	{
		std::ifstream in(dir / file);
		return json::parse(in);
	}
	// Reads the whole file, lets the change work on the parsed tree and writes it back. The file
	// must already exist. Assigning to a key that isn't there adds it, which is how a case plants
	// a misspelt field.
	void Edit(const std::string& file, const std::function<void(json&)>& change) const
	{
		json content = Read(file);
		change(content);
		dir.Write(file, content.dump(1));
	}
	platform::ContentReport Load(CardContent& content) const
	{
		platform::ContentReport report;
		// Passes the short id list in place of the default one. The fixture lacks cards the real
		// turn names, and with the default list even the unchanged copy would report faults.
		LoadCardContent(dir.Path(), Roster(), content, report, FixtureIds);
		return report;
	}

	test::TempDir dir;
};

TEST_F(CardContentTest, FixtureLoadsIntoTheLibraryAndItsTables)
{
	CardContent content;
	const auto report = Load(content);
	ASSERT_TRUE(report.Ok()) << report.Text();
	// The library is indexed by card id and reaches up to the highest one, 7, so it has eight
	// slots. Checked with ASSERT because the lines below index into it.
	ASSERT_EQ(content.CardsDefault.size(), 8u);
	for(int id = 0; id < 8; ++id)
		EXPECT_EQ(content.CardsDefault[id].CardThis.CardID, id);
	// Ids no file defines are inert: never eligible, but with a result on each side.
	EXPECT_EQ(content.CardsDefault[6].status, 2);
	EXPECT_EQ(content.CardsDefault[6].CardThis.CardResultLeft.size(), 1u);
	// Tells a filler from a card that a file defines, though both take up a slot.
	EXPECT_FALSE(content.IsAuthoredCard(6));

	const auto& card4 = content.CardsDefault[4];
	EXPECT_EQ(card4.CardThis.CardResultLeft[0].cID, 5);
	EXPECT_EQ(card4.CardThis.CardResultLeft[0].cStep, 2);
	EXPECT_EQ(card4.CardThis.CardResultRight[0].deathID, 1);
	EXPECT_EQ(card4.characters, std::vector<std::string>{"Architect"});
	EXPECT_EQ(content.CardsDefault[3].requiredCardID[0].cardStatus, -1);
	EXPECT_EQ(content.CardsDefault[5].CardThis.CardResultRight[0].resultEvents[0].action, "ResetChain");
	EXPECT_TRUE(content.CardsDefault[7].UniqForPerson);

	EXPECT_EQ(content.DeathDefault.at(1).setStatus, 3);
	EXPECT_EQ(content.ChainsToReset.at(0).conditionStatus, ">=");
	EXPECT_EQ(content.ForcedCardsID, std::vector<int>{7});
	EXPECT_EQ((content.CharactersCardsID.at({"Architect", 3})), 5);
	EXPECT_EQ(content.CharacterLength.at("Purifiers"), 0);
	EXPECT_EQ((content.CharacterNameTranslated.at({"Architect", "Russian"})), "Архитектор");
	EXPECT_EQ((content.CharacterNameTranslated.at({"", "Indonesian"})), "");
	// The key is the death's id, the side and the language.
	EXPECT_EQ((content.DeathTranslaitedText.at({1, "Left", "English"})), "Run");
}

TEST_F(CardContentTest, FaultsNameTheFileTheRecordAndTheField)
{
	// One way to break the content and the fault it must raise. faultFile is kept apart from file
	// because the two can differ: giving a card in Architect.json the id 3 is reported against
	// Assistant.json, which is read later.
	struct Case
	{
		const char* name;
		const char* file;
		std::function<void(json&)> change;
		// record is empty when the fault concerns a file without records, and field is empty when
		// the whole record is at fault.
		std::string faultFile, record, field;
	};
	const std::string assistant = "data/cards/Assistant.json";
	const std::string architect = "data/cards/Architect.json";
	// A fault names a card by its id where that can serve as a name, otherwise by its place in the
	// file, counted from 0. So -7 and a missing id both give "card at position 1", while
	// 2000000000 is refused but still named. Nested fields are written as a path with indexes,
	// such as CardThis.CardResultLeft[0].cID.
	const std::vector<Case> cases = {
		// Files are read in name order: the second definition is the one refused.
		{"an id used twice", "data/cards/Architect.json",
			[](json& j) { j["cards"][1]["CardThis"]["CardID"] = 3; }, assistant, "card 3", "CardThis.CardID"},
		{"an id that is no index", "data/cards/Architect.json",
			[](json& j) { j["cards"][1]["CardThis"]["CardID"] = -7; }, architect, "card at position 1", "CardThis.CardID"},
		{"an absurd id", "data/cards/Architect.json",
			[](json& j) { j["cards"][1]["CardThis"]["CardID"] = 2000000000; }, architect, "card 2000000000", "CardThis.CardID"},
		{"no id", "data/cards/Architect.json",
			[](json& j) { j["cards"][1]["CardThis"].erase("CardID"); }, architect, "card at position 1", "CardThis.CardID"},
		{"a side without results", "data/cards/Assistant.json",
			[](json& j) { j["cards"][1]["CardThis"]["CardResultRight"] = json::array(); }, assistant, "card 4",
			"CardThis.CardResultRight"},
		{"a side left out", "data/cards/Assistant.json",
			[](json& j) { j["cards"][0]["CardThis"].erase("CardResultLeft"); }, assistant, "card 3", "CardThis.CardResultLeft"},
		{"a required card outside the library", "data/cards/Assistant.json",
			[](json& j) { j["cards"][0]["requiredCardID"][0]["cardID"] = 40; }, assistant, "card 3", "requiredCardID[0].cardID"},
		{"a required card nobody defines", "data/cards/Assistant.json",
			[](json& j) { j["cards"][0]["requiredCardID"][0]["cardID"] = 6; }, assistant, "card 3", "requiredCardID[0].cardID"},
		{"a story card nobody defines", "data/cards/Assistant.json",
			[](json& j) { j["cards"][1]["CardThis"]["CardResultLeft"][0]["cID"] = 40; }, assistant, "card 4",
			"CardThis.CardResultLeft[0].cID"},
		{"a death without a record", "data/cards/Assistant.json",
			[](json& j) { j["cards"][1]["CardThis"]["CardResultRight"][0]["deathID"] = 2; }, assistant, "card 4",
			"CardThis.CardResultRight[0].deathID"},
		{"a misspelt field", "data/cards/Assistant.json",
			[](json& j) { j["cards"][0]["CardThis"]["CardResultLeft"][0]["Infuance"] = 0.1; }, assistant, "card 3",
			"CardThis.CardResultLeft[0].Infuance"},
		{"a field of the wrong type", "data/cards/Assistant.json",
			[](json& j) { j["cards"][0]["chance"] = "often"; }, assistant, "card 3", "chance"},
		{"an unknown character", "data/cards/Assistant.json",
			[](json& j) { j["cards"][1]["characters"] = {"Architekt"}; }, assistant, "card 4", "characters[0]"},
		{"a picture of no character", "data/cards/Architect.json",
			[](json& j) { j["cards"][0]["CardThis"]["CardSprite"] = "portraits/Nobody"; }, architect, "card 5",
			"CardThis.CardSprite"},
		{"a chain operator", "data/chains.json",
			[](json& j) { j["chains"][0]["conditionStatus"] = "=>"; }, "data/chains.json", "chain 0", "conditionStatus"},
		{"a death out of place", "data/deaths.json",
			[](json& j) { j["deaths"][1]["DeathID"] = 4; }, "data/deaths.json", "death 1", "DeathID"},
		{"a forced card nobody defines", "data/forced_cards.json",
			[](json& j) { j["ForcedCardsID"].push_back(6); }, "data/forced_cards.json", "", "ForcedCardsID[1]"},
		{"a drawn card nobody defines", "data/characters_cards.json",
			[](json& j) { j["CharactersCardsID"]["Assistant"][1] = 6; }, "data/characters_cards.json", "Assistant",
			"CharactersCardsID[1]"},
		{"a length beyond the listed cards", "data/characters_cards.json",
			[](json& j) { j["CharacterLength"]["Assistant"] = 3; }, "data/characters_cards.json", "Assistant",
			"CharacterLength"},
		{"cards without a length", "data/characters_cards.json",
			[](json& j) { j["CharacterLength"].erase("Architect"); }, "data/characters_cards.json", "Architect",
			"CharacterLength"},
		{"a death text missing", "i18n/death_texts.json",
			[](json& j) { j["Spanish"]["1"].erase("Right"); }, "i18n/death_texts.json", "Spanish death 1", "Right"},
		{"a death text for no death", "i18n/death_texts.json",
			[](json& j) { j["English"]["5"] = {{"Left", "?"}}; }, "i18n/death_texts.json", "English death 5", ""},
		{"a language the game lacks", "i18n/character_names.json",
			[](json& j) { j["Klingon"] = json::object(); }, "i18n/character_names.json", "Klingon", ""},
	};
	for(const auto& test : cases)
	{
		// Lays the good files over the previous case's edit, so that what is reported comes from
		// this case's change.
		test::CopyTree(fixture, dir.Path());
		Edit(test.file, test.change);
		CardContent content;
		const auto report = Load(content);
		// Looks for the expected fault among all those reported, since one change can raise
		// several: a card whose id is erased may then also be missing from the required list.
		const bool named = std::any_of(report.Faults().begin(), report.Faults().end(),
			[&](const platform::ContentFault& fault)
			{
				return fault.file == test.faultFile && fault.record == test.record && fault.field == test.field;
			});
		// EXPECT lets the remaining cases run, and the printed report shows what was raised
		// instead.
		EXPECT_TRUE(named) << test.name << ":\n" << report.Text();
	}
}

TEST_F(CardContentTest, EveryIdTheCodeNamesMustBeDefined)
{
	CardContent content;
	platform::ContentReport report;
	// One id of each kind: 3 is defined, 6 is a filler slot inside the library, and 40 lies beyond
	// its end. The last two are faults alike.
	const std::array<int, 3> named = {3, 6, 40};
	LoadCardContent(dir.Path(), Roster(), content, report, named);
	ASSERT_EQ(report.Faults().size(), 2u) << report.Text();
	EXPECT_EQ(report.Faults()[0].record, "card 6");
	EXPECT_EQ(report.Faults()[1].record, "card 40");
	// No single file is to blame for a card that none defines, so the fault names the folder.
	EXPECT_EQ(report.Faults()[1].file, "data/cards");

	// The real list: the fixture lacks card 259, the first card of every new pool.
	platform::ContentReport turn;
	// Works on content that is already loaded, and the load above filled it in spite of its two
	// faults.
	CheckTurnCardIds(content, turn);
	EXPECT_NE(turn.Text().find("data/cards: card 259: the turn names this card"), std::string::npos) << turn.Text();
}

TEST_F(CardContentTest, WithoutACardFolderTheLibraryIsEmptyAndNothingIsRequired)
{
	std::filesystem::remove_all(dir / "data");
	std::filesystem::remove_all(dir / "i18n");
	CardContent content;
	platform::ContentReport report;
	// Leaves out the id list, so the default one applies; even so, nothing is required while there
	// is no card folder.
	LoadCardContent(dir.Path(), Roster(), content, report);
	EXPECT_TRUE(report.Ok()) << report.Text();
	EXPECT_FALSE(content.present);
	EXPECT_TRUE(content.CardsDefault.empty());

	// An empty card folder is content in the making and must hold the cards the turn names.
	std::filesystem::create_directories(dir / "data/cards");
	// A new content and report, so that nothing from the first load can satisfy the checks below.
	CardContent started;
	platform::ContentReport faults;
	LoadCardContent(dir.Path(), Roster(), started, faults);
	EXPECT_NE(faults.Text().find("data/cards: no cards are defined"), std::string::npos) << faults.Text();
	// Once the card folder exists, the files that go with it are required as well.
	EXPECT_NE(faults.Text().find("data/deaths.json: file is missing"), std::string::npos) << faults.Text();
}

TEST_F(CardContentTest, FilesPresentWithoutCardsAreStillChecked)
{
	std::filesystem::remove_all(dir / "data/cards");
	// Replaces the whole file with a chain whose operator is not accepted. The missing card folder
	// must not switch this check off.
	dir.Write("data/chains.json", R"({"chains": [{"conditionStatus": "~"}]})");
	CardContent content;
	platform::ContentReport report;
	LoadCardContent(dir.Path(), Roster(), content, report);
	EXPECT_NE(report.Text().find("data/chains.json: chain 0: conditionStatus"), std::string::npos) << report.Text();
}

TEST(CardContentCodeTest, RecordsBuiltInCodeNeedTheirIdAtTheirIndex)
{
	CardContent content;
	// Starts from two valid fillers, so the id changed next is the only thing wrong.
	content.CardsDefault = {InertCard(0), InertCard(1)};
	content.CardsDefault[1].CardThis.CardID = 4;
	platform::ContentReport report;
	// An empty roster is enough because the fillers name no characters.
	ValidateCardContent(content, CharacterTable{}, report);
	ASSERT_EQ(report.Faults().size(), 1u) << report.Text();
	// The record is named by its index, 1, and not by the id 4 it claims.
	EXPECT_EQ(report.Faults()[0].record, "card 1");
	EXPECT_EQ(report.Faults()[0].field, "CardThis.CardID");
}

}  // namespace
