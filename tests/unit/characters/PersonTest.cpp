/*
 * Checks the directors: creating them, the tilts of their pages, the progress graph of a dossier
 * and the council portrait. Their data lives in preference keys that end in the director's number,
 * counted from 0, so tests write or damage those keys, call PersonsManager and look at the keys,
 * sliders or images that result. The fixtures reset the scene and the store and seed the random
 * numbers before each test, because much of this state is static.
 */
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/PersonsManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "world/EventsManager.h"

using platform::Prefs;

namespace {

class PersonTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(5);
		PersonNames names;
		// Short lists keep the valid ranges small: the name ids checked later must stay below 3
		// and 2.
		names.FirstNames = {"James", "Mary", "Anna"};
		names.LastNames = {"Smith", "Hayes"};
		PersonsManager::BuildTables(names);
	}
};

TEST_F(PersonTest, CreatingDirectorsWritesTheirKeys)
{
	std::vector<int> guidesChecked;
	PersonsManager::checkGuide = [&](int guide) { guidesChecked.push_back(guide); };
	EventsManager::ProgressScale = 23.5f;

	// The first director takes number 0 and the current progress, 23.5, as the first sample of its
	// graph. It must not write firstStart1 or call the guide check; those belong to the second.
	PersonsManager::createPerson();
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 1);
	EXPECT_EQ(Prefs::GetInt("currentCharacterID"), 0);
	EXPECT_EQ(Prefs::GetFloat("characterGetGraph0Number0"), 23.5f);
	EXPECT_EQ(Prefs::GetInt("NewChar"), 1);
	EXPECT_TRUE(Prefs::HasKey("candyEvent"));
	EXPECT_FALSE(Prefs::HasKey("firstStart1"));
	EXPECT_TRUE(guidesChecked.empty());

	// Both keys are moved off the values they should end with, so the second creation has to write
	// them itself: NewChar back to 1 and candyEvent back to 0.
	Prefs::SetInt("NewChar", 0);
	Prefs::SetInt("candyEvent", 3);
	PersonsManager::createPerson();
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 2);
	EXPECT_EQ(Prefs::GetInt("currentCharacterID"), 1);
	EXPECT_EQ(Prefs::GetInt("firstStart1"), 1);
	EXPECT_EQ(Prefs::GetInt("NewChar"), 1);
	EXPECT_EQ(Prefs::GetInt("candyEvent"), 0);
	EXPECT_EQ(guidesChecked, std::vector<int>{0});

	for(const char* n : {"0", "1"})
	{
		const std::string id = n;
		// The presence check is needed because a missing key would read as 0 and pass the range
		// checks below.
		EXPECT_TRUE(Prefs::HasKey("AvatarID" + id) && Prefs::HasKey("FirstNameID" + id) && Prefs::HasKey("LastNameID" + id));
		EXPECT_GE(Prefs::GetInt("AvatarID" + id), 0);
		EXPECT_LT(Prefs::GetInt("AvatarID" + id), 14);
		EXPECT_GE(Prefs::GetInt("FirstNameID" + id), 0);
		EXPECT_LT(Prefs::GetInt("FirstNameID" + id), 3);
		EXPECT_GE(Prefs::GetInt("LastNameID" + id), 0);
		EXPECT_LT(Prefs::GetInt("LastNameID" + id), 2);
	}
	ASSERT_EQ(PersonsManager::Rotations.size(), 2u);
	for(const float tilt : PersonsManager::Rotations)
		EXPECT_TRUE(tilt >= -7.f && tilt <= 7.f) << tilt;
}

TEST_F(PersonTest, TiltsAreReadFromEitherEndAndAreZeroBeyondTheList)
{
	PersonsManager::Rotations = {1.5f, -2.f, 3.f};
	EXPECT_EQ(PersonsManager::GetRotation(0), 1.5f);
	// The second reader counts from the end of the list: index 0 gives the last tilt, 3, and index
	// 2 the first, 1.5.
	EXPECT_EQ(PersonsManager::GetRotation2(0), 3.f);
	EXPECT_EQ(PersonsManager::GetRotation2(2), 1.5f);
	for(const int index : {-1, 3, 40})
	{
		EXPECT_EQ(PersonsManager::GetRotation(index), 0.f) << index;
		EXPECT_EQ(PersonsManager::GetRotation2(index), 0.f) << index;
	}
}

// A damaged director count in the save cannot make the book walk past the directors on file.
TEST_F(PersonTest, ADamagedDirectorCountStopsAtTheDirectorsOnFile)
{
	platform::Scene scene("Menu");
	auto* persons = scene.CreateObject("PersonsManager")->AddComponent<PersonsManager>();
	persons->createPerson();
	persons->createPerson();
	// The largest 32-bit int, while two directors have keys. Start must correct the count to 2 and
	// not loop up to this number.
	Prefs::SetInt("charactersAmount", 2147483647);
	// Creation has already filled the tilts, so they are emptied to show that Start makes one for
	// each director it finds.
	PersonsManager::Rotations.clear();
	persons->Start();
	EXPECT_EQ(persons->personsAmount, 2);
	EXPECT_EQ(PersonsManager::Rotations.size(), 2u);
}

// A dossier page's graph built like the book's: each bar a slider whose second child holds the fill.
class PersonGraphTest : public PersonTest {
protected:
	void SetUp() override
	{
		PersonTest::SetUp();
		for(int i = 0; i < 8; ++i)
		{
			auto* bar = scene.CreateObject("Bar" + std::to_string(i));
			// Created first so that the fill area becomes the second child, where the graph code
			// looks for the fill.
			scene.CreateObject("Background", bar);
			auto* area = scene.CreateObject("Fill Area", bar);
			fills.push_back(scene.CreateObject("Fill", area)->AddComponent<platform::Image>());
			bars.push_back(bar->AddComponent<platform::Slider>());
		}
		start = scene.CreateObject("Start")->AddComponent<platform::Slider>();
		current = scene.CreateObject("Current")->AddComponent<platform::Slider>();
	}

	static void Samples(int director, const std::vector<float>& samples)
	{
		const std::string id = std::to_string(director);
		Prefs::SetInt("characterGetGraphAmount" + id, static_cast<int>(samples.size()));
		for(std::size_t k = 0; k < samples.size(); ++k)
			Prefs::SetFloat("characterGetGraph" + id + "Number" + std::to_string(k), samples[k]);
	}

	platform::Scene scene{"Book"};
	std::vector<platform::Slider*> bars;
	std::vector<platform::Image*> fills;
	platform::Slider* start = nullptr;
	platform::Slider* current = nullptr;
};

TEST_F(PersonGraphTest, BarsShowTheSamplesOrTheirGroupMeans)
{
	const auto red = PersonsManager::redColor;
	const auto white = PersonsManager::whiteColor;
	std::vector<float> twenty;
	// Twenty samples on eight bars make groups of 20 / 8 = 2, so sixteen are shown and four are
	// left over. Samples 6 and 7 would be 6; minus 5 they are 1, which gives the fourth bar a fall
	// from 4.
	for(int k = 0; k < 20; ++k)
		twenty.push_back(k < 16 ? static_cast<float>((k / 2) * 2 + (k == 6 || k == 7 ? -5 : 0)) : 100.f);
	// twenty: pairs (0,0) (2,2) (4,4) (1,1) (8,8) (10,10) (12,12) (14,14), then four samples of 100 that
	// are not shown but set the range to 100.

	struct Case {
		const char* what;
		std::vector<float> samples;
		std::vector<float> values;
		std::vector<bool> isRed;
		float currentMarker;
	};
	// A bar's height is its distance from the first sample divided by the largest such distance.
	// For 10, 12, 11, 15 the span is 5, giving 0, 2/5 = 0.4, 1/5 = 0.2 and 1. A bar is red when it
	// is lower than the one before, here 11 after 12. The current marker places the last sample on
	// the same scale.
	const Case cases[] = {
		{"four samples", {10, 12, 11, 15}, {0, 0.4f, 0.2f, 1, 0, 0, 0, 0},
			{false, false, true, false, false, false, false, false}, 1.f},
		{"twenty samples", twenty, {0, 0.02f, 0.04f, 0.01f, 0.08f, 0.1f, 0.12f, 0.14f},
			{false, false, false, true, false, false, false, false}, 1.f},
		{"all zero", {0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {false, false, false, false, false, false, false, false}, 0.f},
		{"none", {}, {0, 0, 0, 0, 0, 0, 0, 0}, {false, false, false, false, false, false, false, false}, 0.f},
		// Never above the first sample: no span to divide by, so the unit scale is used (the bars
		// clamp the falls to 0).
		{"only falling", {10, 8, 6}, {0, 0, 0, 0, 0, 0, 0, 0},
			{false, true, true, false, false, false, false, false}, 0.f},
		{"flat", {0.6f, 0.6f}, {0, 0, 0, 0, 0, 0, 0, 0},
			{false, false, false, false, false, false, false, false}, 0.f},
	};
	for(const auto& c : cases)
	{
		Prefs::DeleteAll();
		// A leftover height on every bar shows that bars without a sample are set back to 0, not
		// merely skipped.
		for(auto* bar : bars)
			bar->SetValue(0.7f);
		Samples(3, c.samples);
		PersonsManager::SetGraphValues(3, bars, start, current);
		for(int i = 0; i < 8; ++i)
		{
			EXPECT_NEAR(bars[i]->Value(), c.values[i], 1e-5f) << c.what << " bar " << i;
			EXPECT_TRUE(fills[i]->color == (c.isRed[i] ? red : white)) << c.what << " bar " << i;
		}
		EXPECT_NEAR(current->Value(), c.currentMarker, 1e-5f) << c.what;
		// With no samples or no rise the span is 0, and dividing 0 by it would give NaN, which the
		// height checks on the bars would not reveal for this marker.
		EXPECT_FALSE(std::isnan(start->Value())) << c.what;
	}
}

// A saved count beyond the samples on file (a damaged or edited save) draws the samples there are.
TEST_F(PersonGraphTest, ACountLargerThanTheSamplesOnFileDrawsTheSamplesRead)
{
	for(const int count : {9, 100, INT_MAX})
	{
		Prefs::DeleteAll();
		Samples(3, {10, 12, 11, 15});
		// Written after Samples, which stores the true count of 4. Grouping must follow the
		// samples read: trusting 100 would make groups of 100 / 8 = 12 and squeeze all four into
		// one bar.
		Prefs::SetInt("characterGetGraphAmount3", count);
		PersonsManager::SetGraphValues(3, bars, start, current);
		const float expected[] = {0, 0.4f, 0.2f, 1, 0, 0, 0, 0};
		for(int i = 0; i < 8; ++i)
			EXPECT_NEAR(bars[i]->Value(), expected[i], 1e-5f) << count << " bar " << i;
		EXPECT_NEAR(current->Value(), 1.f, 1e-5f) << count;
	}
}

TEST_F(PersonGraphTest, TheStartMarkerIsMeasuredFromTheFirstSample)
{
	Samples(0, {10, 20});
	// The samples span 10 to 20, so a start value of 15 sits at (15 - 10) / (20 - 10) = 0.5.
	Prefs::SetFloat("characterGetGraph0StartValue", 15.f);
	PersonsManager::SetGraphValues(0, bars, start, current);
	EXPECT_NEAR(start->Value(), 0.5f, 1e-6f);
	EXPECT_NEAR(current->Value(), 1.f, 1e-6f);

	// A page without bars still gets its markers.
	current->SetValue(0.f);
	// The marker was set to 0 just before, so reaching 1 again proves that this call moved it even
	// with an empty list of bars.
	PersonsManager::SetGraphValues(0, {}, start, current);
	EXPECT_NEAR(current->Value(), 1.f, 1e-6f);
}

TEST_F(PersonTest, TheCouncilPortraitShowsTheStoredDirector)
{
	platform::Scene scene{"MainMenu"};
	struct Case {
		int council;
		int avatar;
		const char* sprite;
		bool deamonShown;
	};
	// The Council key holds the director's number plus one, so 3 reads AvatarID2. The avatar then
	// picks from the two pictures given below; 2 is past their end. Director 0 gets an empty
	// portrait even though avatar 1 has a picture.
	const Case cases[] = {
		{3, 1, "council/b", false},  // director 2, avatar 1
		{1, 1, "", true},            // director 0: the portrait is emptied
		{3, 2, "old", true},         // an avatar without a Council picture changes nothing
	};
	for(const auto& c : cases)
	{
		Prefs::SetInt("Council", c.council);
		Prefs::SetInt("AvatarID" + std::to_string(c.council - 1), c.avatar);
		PersonsManager manager;
		manager.personCouncilSprite = {"council/a", "council/b"};
		manager.CouncilSprite = scene.CreateObject("Portrait")->AddComponent<platform::Image>();
		// A known starting picture tells the two fallbacks apart: emptied for director 0, left as
		// "old" for an avatar without a picture.
		manager.CouncilSprite->sprite = "old";
		manager.deamonObject = scene.CreateObject("Deamon");
		manager.CouncilStart();
		EXPECT_EQ(manager.CouncilSprite->sprite, c.sprite) << c.council << "/" << c.avatar;
		EXPECT_EQ(manager.deamonObject->ActiveSelf(), c.deamonShown) << c.council << "/" << c.avatar;
	}
}

}  // namespace
