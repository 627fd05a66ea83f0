/*
 * Loads the background events and their texts, once from the shipped content and once from a
 * directory of broken files, and checks the tables or the fault report. Loading does not stop at
 * the first fault, so one bad set of files can test many messages.
 */
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "content/EventsContent.h"
#include "support/TempDir.h"

namespace {

// Matches part of the report, so a test need not fix the order of the faults or their full
// wording.
bool Has(const platform::ContentReport& report, const std::string& text)
{
	return report.Text().find(text) != std::string::npos;
}

TEST(EventsContentTest, ShippedTableCoversTheNamedEventsInFiveLanguages)
{
	platform::ContentReport report;
	const EventsContent content = EventsContent::Load(DIRECTOR_CONTENT_DIR, report);
	ASSERT_TRUE(report.Ok()) << report.Text();
	ASSERT_GE(content.backgroundEvents.size(), 14u);
	const std::pair<int, const char*> names[] = {{1, "Sponsorship from the State"}, {2, "Sponsored by the Council"},
		{3, "Liberators' Raid"}, {4, "Production of Orvan 500"}, {5, "Disease"}, {6, "no hands"},
		{7, "declassified base"}, {8, "Part of the staff robots"}, {11, "Illegal trade"},
		{12, "Drug-induced insomnia"}, {9, "event name 9"}};
	// A missing key makes at() throw, which fails the test as a wrong name does. Event 9 has only
	// a numbered placeholder for a name, and that counts as a valid text.
	for(const auto& [id, name] : names)
		EXPECT_EQ(content.texts.at({id, "Name", "English"}), name);
	EXPECT_EQ(content.texts.at({13, "Name", "Russian"}), "event name 13");
	// An empty description is accepted as long as the entry exists.
	EXPECT_EQ(content.texts.at({5, "Description", "Russian"}), "");
}

TEST(EventsContentTest, FaultsNameTheFileRecordAndField)
{
	test::TempDir dir;
	// Each record breaks a different rule. Faults name a record by its position, so the one with
	// id 7 is reported as event 1.
	dir.Write("data/events.json", R"({"events": [
		{"id": 0},
		{"id": 7, "stepEffects": [{"stepForAction": -1}]},
		{"id": 2, "removeAfterSteps": true, "stepsToRemove": 3},
		{"id": 3, "timeEffects": [{"timeForAction": "soon"}]}
	]})");
	dir.Write("i18n/event_texts.json", R"({"English": {"0": {"Name": "Calm"}, "x": {}}, "Klingon": {}})");
	platform::ContentReport report;
	EventsContent::Load(dir.Path(), report);
	EXPECT_TRUE(Has(report, "data/events.json: event 1: id: the id must equal the record's position")) << report.Text();
	EXPECT_TRUE(Has(report, "event 1 stepEffects[0]: stepForAction")) << report.Text();
	EXPECT_TRUE(Has(report, "event 2: cardAfterRemove")) << report.Text();
	EXPECT_TRUE(Has(report, "event 3 timeEffects[0]: timeForAction")) << report.Text();
	EXPECT_TRUE(Has(report, "i18n/event_texts.json: English 0: Description: the text is missing")) << report.Text();
	EXPECT_TRUE(Has(report, "English x")) << report.Text();
	EXPECT_TRUE(Has(report, "Klingon")) << report.Text();
	EXPECT_TRUE(Has(report, "the table must hold the events 0 to 13")) << report.Text();
}

}  // namespace
