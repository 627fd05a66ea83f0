#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "presentation/NoticeBanner.h"
#include "support/TempDir.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

// One scene holding only the band, and short texts of our own for its "Langs" entries.
class NoticeBannerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Localization::Reset();
		const std::pair<const char*, const char*> texts[] = {
			{"SaveDamaged", "set aside as {file}"},
			{"SaveMemoryOnly", "not saved: {reason} in {folder}"},
			{"SaveFailing", "cannot save: {reason} in {folder}"},
			{"SaveWorksAgain", "saving again"},
			{"SaveReasonLocked", "locked"},
			{"SaveReasonNotAFile", "a folder"},
		};
		for(const auto& [key, text] : texts)
			platform::Localization::SetEntry("en", "Langs", key, text);
		platform::Localization::SelectLocale("en");
		SceneManager::Register("Banner", 0, [](platform::Scene& scene) { NoticeBanner::AddTo(scene); });
	}
	void TearDown() override
	{
		Prefs::UseMemory();
		platform::SceneTestReset();
		platform::Localization::Reset();
	}

	// Built at the end of one frame, updated in the next.
	void Load()
	{
		SceneManager::LoadScene("Banner");
		driver.Frames(2);
	}
	// What the band shows now, empty while it is hidden.
	std::string Shown() const
	{
		const platform::GameObject* band = SceneManager::ActiveScene().Find("NoticeBand");
		if(!band || !band->ActiveInHierarchy())
			return "";
		return SceneManager::ActiveScene().Find("NoticeText")->GetComponent<platform::Text>()->text;
	}

	platform::Driver driver;
	test::TempDir dir;
};

}  // namespace

TEST_F(NoticeBannerTest, ASaveSetAsideIsToldOnceAcrossASceneLoad)
{
	NoticeBanner::PostSaveSetAside("save.db.damaged-20260101-120000");
	Load();
	EXPECT_EQ(Shown(), "set aside as save.db.damaged-20260101-120000");
	// The next scene shows it on, for its time, then the band goes.
	Load();
	EXPECT_EQ(Shown(), "set aside as save.db.damaged-20260101-120000");
	driver.Seconds(NoticeBanner::ShowSeconds);
	EXPECT_EQ(Shown(), "");
	EXPECT_EQ(NoticeBanner::Told().size(), 1u);
}

TEST_F(NoticeBannerTest, ASaveThatCannotBeUsedIsToldAtOnceWithTheFolderAndTheReason)
{
	std::filesystem::create_directory(dir / "save.db");
	EXPECT_FALSE(Prefs::Open(dir / "save.db").ok);
	Load();
	EXPECT_EQ(Shown(), "not saved: a folder in " + dir.Path().string());
	driver.Seconds(2 * NoticeBanner::ShowSeconds);
	EXPECT_EQ(NoticeBanner::Told().size(), 1u);
}

// A lock held elsewhere for a moment is no news; one that lasts is told once, and so is its end.
TEST_F(NoticeBannerTest, AFaultDuringPlayIsToldOnceAndSoIsItsEnd)
{
	ASSERT_TRUE(Prefs::Open(dir / "save.db").ok);
	Load();
	sqlite3* other = nullptr;
	sqlite3_open((dir / "save.db").c_str(), &other);
	auto playFrames = [&](float seconds)
	{
		for(int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
		{
			Prefs::SetInt("frame", frame);
			driver.Frames(1);
			Prefs::Commit();
		}
	};

	sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
	playFrames(NoticeBanner::FaultSeconds / 2);
	sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
	playFrames(NoticeBanner::FaultSeconds);
	EXPECT_TRUE(NoticeBanner::Told().empty());

	sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
	playFrames(NoticeBanner::FaultSeconds * 3);
	EXPECT_EQ(Shown(), "cannot save: locked in " + dir.Path().string());
	sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
	playFrames(NoticeBanner::ShowSeconds + 1);
	EXPECT_EQ(Shown(), "saving again");
	playFrames(NoticeBanner::ShowSeconds);
	EXPECT_EQ(Shown(), "");
	EXPECT_EQ(NoticeBanner::Told().size(), 2u);
	sqlite3_close(other);
}
