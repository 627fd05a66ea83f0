/*
 * Checks the export of card dialogues to a text file and the reading of the intro's dialogue
 * content. The export tests give four cards sprites and localized texts, point the device's data
 * folder at a temporary directory, run the parser and compare the file byte for byte. The content
 * tests parse JSON and look at the faults collected in a report, so reading goes on past a fault
 * instead of stopping at the first.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "cards/PullLib.h"
#include "content/CutsceneContent.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "presentation/DialogsParser.h"
#include "support/TempDir.h"

namespace {

// Binary mode keeps line ends and UTF-8 bytes as they were written, so the comparison is exact on
// any platform.
std::string ReadAll(const std::filesystem::path& file)
{
	std::ifstream in(file, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

class DialogExportTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::Device::SetDataDir(dir.Path());
		platform::Localization::Reset();
		platform::Localization::SelectLocale("en");
		// A card's place in this list is the number in its text keys, so "1_Question" belongs to
		// the cleaner and the other three to the assistant.
		for(const auto& sprite : {"chars/assistant", "chars/cleaner", "chars/assistant", "chars/assistant"})
		{
			PullLib::Card card;
			card.CardThis.CardSprite = sprite;
			lib.CardsDefault.push_back(card);
		}
		const std::vector<std::vector<std::string>> texts = {
			{"0_Question", "Is the door &quot;sealed&quot;?"}, {"0_Left", "Yes"}, {"0_Right", "Ask R&amp;D"},
			{"1_Question", "The mop is humming."}, {"1_Left", "Let it"}, {"1_Right", "Burn it"},
			// Card 2 has only a question; card 3 nothing in English.
			{"2_Question", "Coffee&#8230; again?"},
		};
		for(const auto& entry : texts)
			platform::Localization::SetEntry("en", "Card", entry[0], entry[1]);
		platform::Localization::SetEntry("ru", "Card", "0_Question", "Дверь запечатана?");
		platform::Localization::SetEntry("ru", "Card", "3_Question", "Кто здесь?");
	}
	void TearDown() override
	{
		platform::Localization::Reset();
		// The data folder is a global setting and the temporary directory belongs to this test, so
		// the path is cleared before it goes stale.
		platform::Device::SetDataDir({});
	}

	test::TempDir dir;
	PullLib lib;
};

TEST_F(DialogExportTest, ParseWritesTheCharactersCardsInTheSelectedLocale)
{
	DialogsParser parser;
	parser._lib = &lib;
	parser._first = 0;
	// Far past the four cards on purpose: the range is cut to the cards that exist.
	parser._last = 99;
	parser._characterSprite = "chars/assistant";
	ASSERT_TRUE(parser.Parse());
	EXPECT_EQ(DialogsParser::ExportPath(), dir.Path() / "Scripts" / "dialogs.txt");
	// Card 1 belongs to another character; card 3 has no English text but still closes its block.
	EXPECT_EQ(ReadAll(DialogsParser::ExportPath()),
		"Is the door \"sealed\"?\nYes\nAsk R&D\n\n"
		"Coffee\xE2\x80\xA6 again?\n\n"
		"\n");

	// The same parser now writes other text, so the locale is read at each Parse. Card 0 has only
	// its question, card 2 nothing but its closing blank line, and card 3 its question; the
	// English texts are not used to fill the gaps.
	platform::Localization::SelectLocale("ru");
	ASSERT_TRUE(parser.Parse());
	EXPECT_EQ(ReadAll(DialogsParser::ExportPath()), "Дверь запечатана?\n\n\nКто здесь?\n\n");
}

TEST_F(DialogExportTest, RangeExportEmptiesTheFileFirstAndTakesEveryCharacter)
{
	// Fills the file first, so the next call can show that old text is not kept.
	ASSERT_TRUE(DialogsParser::ParseDialogsInRange(0, 3, lib));
	// Both ends of the range are included: 1 to 1 is one card. No sprite is asked for, so the
	// cleaner's card is written too.
	ASSERT_TRUE(DialogsParser::ParseDialogsInRange(1, 1, lib));
	EXPECT_EQ(ReadAll(DialogsParser::ExportPath()), "The mop is humming.\nLet it\nBurn it\n\n");
	// A range wholly past the cards still succeeds and leaves an empty file.
	ASSERT_TRUE(DialogsParser::ParseDialogsInRange(5, 9, lib));
	EXPECT_EQ(ReadAll(DialogsParser::ExportPath()), "");
}

TEST(DialogHtmlDecode, DecodesCharacterReferencesAndKeepsTheRest)
{
	struct Case
	{
		const char* in;
		const char* out;
	};
	// What cannot be decoded stays as written: unknown names, a missing semicolon, bad digits,
	// 55296 (a surrogate, D800 in hex) and numbers above the Unicode limit. Decoding is a single
	// pass, so "&amp;amp;" becomes "&amp;" and not "&".
	const std::vector<Case> cases = {
		{"Tom &amp; Jerry &lt;3 &gt;", "Tom & Jerry <3 >"},
		{"caf&#233; &#x2014; ok", "caf\xC3\xA9 \xE2\x80\x94 ok"},
		{"&#x1F600;", "\xF0\x9F\x98\x80"},
		{"&bogus; & alone &amp", "&bogus; & alone &amp"},
		{"&#xZZ; &#; &#55296; &#99999999;", "&#xZZ; &#; &#55296; &#99999999;"},
		{"&amp;amp;", "&amp;"},
	};
	for(const Case& c : cases)
		EXPECT_EQ(DialogsParser::HtmlDecode(c.in), c.out) << c.in;
}

// Reads the game's real content folder, so an edit to the shipped dialogues can fail this test
// without any change in code.
TEST(DialogContent, ShippedIntroIsCompleteInEveryLanguage)
{
	platform::ContentReport report;
	const CutsceneContent content = CutsceneContent::Load(DIRECTOR_CONTENT_DIR, report);
	EXPECT_TRUE(report.Ok()) << report.Text();
	ASSERT_FALSE(content.introDialogs.empty());
	for(const Dialog& dialog : content.introDialogs)
		for(const std::string& code : CutsceneContent::RequiredLocales())
			EXPECT_NE(dialog.Question.GetText(code), "Text not found") << code;
}

TEST(DialogContent, ReportsMissingTextsAndBrokenActions)
{
	// Holds four faults: an empty "id" question, a right answer with no "id" text, a stage number
	// that is not accepted, and an action "2" where two dialogues allow only 0 and 1.
	const auto json = nlohmann::json::parse(R"({"dialogs": [
		{"question": {"en": "Q", "ru": "В", "es": "P", "pt": "P", "id": ""},
		 "answerLeft": {"en": "L", "ru": "Л", "es": "I", "pt": "E", "id": "K"},
		 "answerRight": {"en": "R", "ru": "П", "es": "D", "pt": "D"},
		 "actionLeft": "1", "actionRight": "startStage3"},
		{"question": {"en": "Q", "ru": "В", "es": "P", "pt": "P", "id": "T"},
		 "answerLeft": {"en": "L", "ru": "Л", "es": "I", "pt": "E", "id": "K"},
		 "answerRight": {"en": "R", "ru": "П", "es": "D", "pt": "D", "id": "N"},
		 "actionLeft": "2", "actionRight": "stop"}
	]})");
	platform::ContentReport report;
	const CutsceneContent content = CutsceneContent::Parse(json, "data/intro_dialogs.json", report);
	// Faulty dialogues are reported but kept, so the indexes that actions refer to do not shift.
	ASSERT_EQ(content.introDialogs.size(), 2u);
	EXPECT_EQ(content.introDialogs[0].AnswerLeft.GetText("ru"), "Л");
	std::vector<std::string> faults;
	for(const auto& fault : report.Faults())
		faults.push_back(fault.record + ": " + fault.field);
	// The order is compared too: dialogue by dialogue, and within one the texts before the
	// actions.
	EXPECT_EQ(faults, (std::vector<std::string>{"dialog 0: question.id", "dialog 0: answerRight.id",
		"dialog 0: actionRight", "dialog 1: actionLeft"}));
}

}  // namespace
