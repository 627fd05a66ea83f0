/*
 * Checks the helpers that add to stored values, convert flags and carry a research row's progress
 * between the store and its bar. The fixture gives each test an empty scene and an empty in-memory
 * store, so a missing key or object is the starting state.
 */
#include <cfloat>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "world/Extentions.h"
#include "world/ResearchObject.h"

using platform::Prefs;

namespace {

class ExtentionsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
	}

	// A research row of research 4 with its bar and funding text.
	platform::GameObject& Row()
	{
		auto& scene = platform::SceneManager::ActiveScene();
		auto* row = scene.CreateObject("Row");
		auto* research = row->AddComponent<ResearchObject>();
		// The id becomes part of the stored keys, as in research4progress and research4status.
		research->_id = 4;
		research->progressBar = scene.CreateObject("Bar")->AddComponent<platform::Slider>();
		// The bar reaches past 1 so that a progress of 1.03 can be read back from it uncut.
		research->progressBar->maxValue = 2.f;
		research->bonusText = scene.CreateObject("Bonus")->AddComponent<platform::Text>();
		return *row;
	}
};

TEST_F(ExtentionsTest, StoredValuesGrowByTheirType)
{
	// Without an amount the step is 1, so this and the 4 below make 5. The float key gathers 0.25,
	// 2 and 0.5 to 2.75 and stays a float even when a whole number is added.
	Extentions::AddValueToPlayerPref("n");
	Extentions::AddValueToPlayerPref("n", 4);
	Extentions::AddValueToPlayerPref("f", 0.25f);
	Extentions::AddValueToPlayerPrefFloat("f", 2);
	Extentions::AddValueToPlayerPrefFloat("f", 0.5f);
	EXPECT_EQ(Prefs::KeyType("n"), Prefs::Type::Int);
	EXPECT_EQ(Prefs::GetInt("n"), 5);
	EXPECT_EQ(Prefs::KeyType("f"), Prefs::Type::Float);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 2.75f);
}

// A counter at the end of its type stays there: the next answer does not wrap it round.
TEST_F(ExtentionsTest, StoredValuesStopAtTheEndsOfTheirType)
{
	Prefs::SetInt("max", INT_MAX);
	Prefs::SetInt("min", INT_MIN);
	Prefs::SetFloat("far", FLT_MAX);
	Extentions::AddValueToPlayerPref("max");
	Extentions::AddValueToPlayerPref("min", -1);
	// A plain sum would be infinity, so this shows that the result is held at the largest finite
	// value.
	Extentions::AddValueToPlayerPrefFloat("far", FLT_MAX);
	EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
	EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
	EXPECT_EQ(Prefs::GetFloat("far"), FLT_MAX);
	// A value held at its end can still move back from it.
	Extentions::AddValueToPlayerPref("max", -1);
	EXPECT_EQ(Prefs::GetInt("max"), INT_MAX - 1);
}

TEST_F(ExtentionsTest, FlagsConvertBothWays)
{
	// Only values above zero count as true, so -1 is false, unlike in a plain C++ conversion.
	const std::pair<int, bool> cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
	for(const auto& [value, flag] : cases)
		EXPECT_EQ(Extentions::ToBool(value), flag) << value;
	EXPECT_EQ(Extentions::ToInt(true), 1);
	EXPECT_EQ(Extentions::ToInt(false), 0);
}

TEST_F(ExtentionsTest, CurrentDirectorAndInventoryAreFound)
{
	EXPECT_EQ(Extentions::CurrentCharacterId(), 0);
	Prefs::SetInt("currentCharacterID", 6);
	EXPECT_EQ(Extentions::CurrentCharacterId(), 6);
	// The scene holds no inventory, and the lookup answers with null.
	EXPECT_EQ(Extentions::GetInventory(), nullptr);
}

TEST_F(ExtentionsTest, ResearchProgressGrowsUntilItPassesOne)
{
	platform::GameObject& row = Row();
	auto* research = row.GetComponent<ResearchObject>();
	EXPECT_EQ(Extentions::Id(row), 4);
	EXPECT_EQ(Extentions::Id(*research), 4);

	Prefs::SetFloat("research4progress", 0.98f);
	// The limit is tested on the value before the addition, so 0.98 may still grow to 1.03. The
	// next call finds it above 1 and adds nothing.
	Extentions::AddProgress(row, 0.05f);
	EXPECT_NEAR(Prefs::GetFloat("research4progress"), 1.03f, 1e-5f);
	EXPECT_NEAR(research->progressBar->Value(), 1.03f, 1e-5f);
	// Above 1 it no longer grows.
	Extentions::AddProgress(row, 0.05f);
	EXPECT_NEAR(Prefs::GetFloat("research4progress"), 1.03f, 1e-5f);

	Prefs::SetFloat("research4progress", 0.4f);
	// Copies the stored progress to the bar, while SetProgress below gives the bar a value
	// directly.
	Extentions::SetUpProgress(row);
	EXPECT_FLOAT_EQ(research->progressBar->Value(), 0.4f);
	Extentions::SetProgress(row, 0.7f);
	EXPECT_FLOAT_EQ(research->progressBar->Value(), 0.7f);
	Extentions::SetBonus(row, 1.234f);
	// The bonus is shown with a plus sign and two decimals.
	EXPECT_EQ(research->bonusText->text, "+1.23");

	Prefs::SetInt("research4status", 2);
	EXPECT_EQ(Extentions::ResearchStatus(*research), 2);
}

TEST_F(ExtentionsTest, ObjectsWithoutAResearchRowAreLeftAlone)
{
	auto* plain = platform::SceneManager::ActiveScene().CreateObject("Plain");
	EXPECT_EQ(Extentions::Id(*plain), -1);
	Extentions::AddProgress(*plain, 0.5f);
	Extentions::SetUpProgress(*plain);
	// With an id of -1 nothing may be written, not even a key built from that id.
	EXPECT_TRUE(Prefs::Dump().empty());
}

}  // namespace
