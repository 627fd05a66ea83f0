// The endings', notes' and story lines' content readers: what they accept, and each fault they must
// name before the scenes would play a hole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/EndingsContent.h"
#include "content/StoryTypes.h"
#include "presentation/StoryHelper.h"
#include "support/TempDir.h"

namespace {

// These full names are the keys of the text files, unlike the short codes used by the intro's
// dialogues.
const char* const Languages5[] = {"English", "Russian", "Spanish", "Portuguese", "Indonesian"};

// One card (id 1) in every stage, with its three texts; one text for each other part.
std::string Data(const std::string& stages = "[[1], [1], [1], [1], [1], [1]]", int credits = 1)
{
	// A card's id is its place in the list, so the first entry, with an empty sprite, is there to
	// make the second one id 1. The stages are pasted in as raw JSON, which lets a case break
	// their shape.
	return R"({"ending1": {"cards": [{"sprite": ""}, {"sprite": "portraits/Council", "left": [0.1, 0, 0, 0], "right": [0, 0, 0, -0.1]}],
		"stages": )" + stages + R"(}, "ending2": {"texts": 1}, "ending3": {"texts": 1}, "credits": {"messages": )"
		+ std::to_string(credits) + "}}";
}

// Leaving out a language drops its whole block, so its texts for the endings and the credits go
// missing together. With no argument, no name matches and all five are written.
std::string Texts(const std::string& skipLanguage = "")
{
	std::string json = "{";
	for(const char* language : Languages5)
	{
		if(language == skipLanguage)
			continue;
		// The opening brace alone has length 1, so a comma is written only after a first language,
		// even when the one skipped comes first.
		if(json.size() > 1)
			json += ",";
		json += std::string("\"") + language + R"(": {"Ending1": {"1": {"Question": "q", "Left": "l", "Right": "r"}},
			"Ending2": {"1": "two"}, "Ending3": {"0": "three"}, "Credits": {"1": "end"}})";
	}
	return json + "}";
}

struct Case
{
	const char* name;
	std::string data;
	std::string texts;
	// A part of a fault's text that must be reported; empty for content that is sound.
	const char* fault;
};

// Each faulty case changes one thing in the sound content. Stage card 7 fails because only ids 0
// and 1 exist, and two credits messages fail because the texts hold only message 1.
TEST(EndingsContent, ReadsSoundContentAndNamesEachFault)
{
	const Case cases[] = {
		{"sound", Data(), Texts(), ""},
		{"a stage naming a card the ending lacks", Data("[[1], [7], [1], [1], [1], [1]]"), Texts(), "does not have: 7"},
		{"an empty stage", Data("[[1], [1], [], [1], [1], [1]]"), Texts(), "at least one card id"},
		{"five stages", Data("[[1], [1], [1], [1], [1]]"), Texts(), "six lists"},
		{"a card of a played stage without its text in one language", Data(), Texts("Portuguese"), "Portuguese Ending1 1"},
		{"a credits message without its text", Data(R"([[1], [1], [1], [1], [1], [1]])", 2), Texts(), "Credits 2"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// A new folder for each case, so files from the one before cannot be read by mistake.
		test::TempDir root;
		root.Write("data/endings.json", c.data);
		root.Write("i18n/ending_texts.json", c.texts);
		platform::ContentReport report;
		const EndingsContent content = EndingsContent::Load(root.Path(), report);
		if(std::string(c.fault).empty())
		{
			EXPECT_TRUE(report.Ok()) << report.Text();
			ASSERT_EQ(content.cards.size(), 2u);
			// The fourth number of the card's "right" list lands in value4, which ties the list's
			// order to the fields.
			EXPECT_FLOAT_EQ(content.cards[1].rightResult.value4, -0.1f);
			// Texts are looked up by card id, part and language together; the credits need only
			// the message number and the language.
			EXPECT_EQ(content.ending1Texts.at({1, "Question", "Indonesian"}), "q");
			EXPECT_EQ(content.credits.at({1, "English"}), "end");
		}
		else
			EXPECT_NE(report.Text().find(c.fault), std::string::npos) << report.Text();
	}
}

// An empty folder is a valid state and not a fault: present is false and the report stays clear,
// so a caller has to check present before playing an ending.
TEST(EndingsContent, ContentWithoutEndingsHasNoneToPlay)
{
	test::TempDir root;
	platform::ContentReport report;
	EXPECT_FALSE(EndingsContent::Load(root.Path(), report).present);
	EXPECT_TRUE(report.Ok());
}

// Numbers the notes from 0, so NoteTexts(1) has texts for note 0 alone.
std::string NoteTexts(int notes)
{
	std::string json = "{";
	for(const char* language : Languages5)
	{
		json += std::string(json.size() > 1 ? "," : "") + "\"" + language + "\": {";
		for(int i = 0; i < notes; ++i)
			json += (i ? ",\"" : "\"") + std::to_string(i) + R"(": {"Header": "h", "Content": "c"})";
		json += "}";
	}
	return json + "}";
}

// The first block gives both notes their texts but leaves note 1 without a card. The second gives
// both a card but writes texts for note 0 only, so note 1 is missing in English.
TEST(StoryNotes, EveryNoteNeedsACardAndItsTextsInEveryLanguage)
{
	{
		test::TempDir root;
		root.Write("data/notes.json", R"({"notes": [{"requiredCards": [{"cardId": 5}]}, {"requiredCards": []}]})");
		root.Write("i18n/note_texts.json", NoteTexts(2));
		platform::ContentReport report;
		StoryHelper::StoryHelperConfig::Load(root.Path(), report);
		EXPECT_NE(report.Text().find("note 1: requiredCards"), std::string::npos) << report.Text();
	}
	{
		test::TempDir root;
		root.Write("data/notes.json", R"({"notes": [{"requiredCards": [{"cardId": 5}]}, {"requiredCards": [{"cardId": 6}]}]})");
		root.Write("i18n/note_texts.json", NoteTexts(1));
		platform::ContentReport report;
		StoryHelper::StoryHelperConfig::Load(root.Path(), report);
		EXPECT_NE(report.Text().find("English 1"), std::string::npos) << report.Text();
	}
}

TEST(StoryLines, AnAnswerMustLeadToACardOfItsLine)
{
	test::TempDir root;
	std::string text = "{";
	for(const char* language : Languages5)
		text += std::string(text.size() > 1 ? "," : "") + "\"" + language + "\": \"t\"";
	text += "}";
	// The line has a single card, so 0 is the only id an answer may lead to. The left answer,
	// which returns to its own card, is accepted; the right one, 3, is not.
	root.Write("data/story_lines.json", R"({"stories": [{"storyLineName": )" + text + R"(, "cards": [
		{"questionText": )" + text + R"(, "leftText": )" + text + R"(, "rightText": )" + text + R"(, "leftId": 0, "rightId": 3}]}]})");
	platform::ContentReport report;
	const auto lines = StoryTypes::Load(root.Path(), report);
	EXPECT_NE(report.Text().find("story 0 card 0: rightId"), std::string::npos) << report.Text();
	// Exactly one fault shows that leftId 0 and the texts passed.
	EXPECT_EQ(report.Faults().size(), 1u) << report.Text();
	// A line read in a language the game lacks falls back to English; an index past the end is empty.
	const StoryTypes types = StoryTypes::InLanguage(lines, "Latin");
	// The line can still be read although its card was reported, so a fault does not remove it.
	EXPECT_EQ(types.GetStory(0).cards.at(0).questionText, "t");
	EXPECT_TRUE(types.GetStory(1).storyLineName.empty());
}

}  // namespace
