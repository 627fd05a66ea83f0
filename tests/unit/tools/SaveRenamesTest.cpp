// A save written before the characters got their present names: opening it renames the old keys in
// the store, pending until the frame's commit, with a log line for each.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/TempDir.h"
#include "Tools/GameSession.h"
#include "Tools/SaveRenames.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

// Made by the game and `director-tools set` of the build before the rename: a director three cards
// in, with gallery marks under every old character name and the ending director under the int "O5".
const fs::path Fixture = fs::path(DIRECTOR_FIXTURES_DIR) / "saves" / "before_rename.db";

const char* const OldGalleries[] = {"Class_DGallery", "O5Gallery", "O5_11Gallery", "GOCGallery",
	"Snake_HandsGallery", "Chaos_InsurgencyGallery", "MTFGallery"};
const char* const NewGalleries[] = {"Test_SubjectsGallery", "CouncilGallery", "Council_11Gallery",
	"PurifiersGallery", "LiberatorsGallery", "Breakaway_CellGallery", "Response_TeamGallery"};

class SaveRenamesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		dataDir = platform::Device::DataDir();
		fs::copy_file(Fixture, dir.Path() / "save.db");
	}
	void TearDown() override
	{
		Prefs::Close();
		Prefs::UseMemory();
		platform::Device::SetDataDir(dataDir);
	}

	SessionResult OpenSession()
	{
		SessionOptions options;
		options.dataDir = dir.Path();
		options.logToFile = false;
		return GameSession::Open(options);
	}

	test::TempDir dir;
	fs::path dataDir;
};

}  // namespace

TEST(SaveRenamesKeys, OldNamesAtEitherEndOfAKeyAreRenamed)
{
	const std::pair<const char*, const char*> cases[] = {
		{"O5", "Council"},
		{"O5Gallery", "CouncilGallery"},
		{"O5_11Gallery", "Council_11Gallery"},
		{"Class_DGallery", "Test_SubjectsGallery"},
		{"NewChaos_Insurgency", "NewBreakaway_Cell"},
		{"DossierO5_11", "DossierCouncil_11"},
		{"AssistantGallery", ""},
		{"GORCounter", ""},
		{"Test_SubjectsGallery", ""},
		{"Council", ""},
	};
	for(const auto& [key, renamed] : cases)
		EXPECT_EQ(SaveRenames::RenamedKey(key), renamed) << key;
}

TEST_F(SaveRenamesTest, OpeningAnOldSaveRenamesItsKeysInTheFirstFrameOnce)
{
	platform::LogCapture log;
	const SessionResult session = OpenSession();
	ASSERT_TRUE(session.ok) << session.error;

	for(const char* old : OldGalleries)
	{
		EXPECT_FALSE(Prefs::HasKey(old)) << old;
		EXPECT_EQ(log.Count(std::string("Save: ") + old + " renamed to "), 1) << old;
	}
	for(const char* now : NewGalleries)
		EXPECT_EQ(Prefs::GetInt(now), 1) << now;
	EXPECT_FALSE(Prefs::HasKey("O5"));
	EXPECT_EQ(Prefs::GetInt("Council"), 1);
	EXPECT_EQ(log.Count("Save: "), 8);
	// What holds no old name is as it was: the roster is kept by ids, which did not change.
	EXPECT_EQ(Prefs::GetInt("AssistantGallery"), 1);
	EXPECT_EQ(Prefs::GetInt("CharactersAmount"), 15);
	EXPECT_EQ(Prefs::GetInt("Character14"), 45);
	// Nothing reached the file yet: the frame's commit writes the renames with the frame's own writes.
	EXPECT_TRUE(Prefs::HasPending());
	Prefs::Commit();
	Prefs::Close();

	log.Clear();
	ASSERT_TRUE(OpenSession().ok);
	EXPECT_EQ(log.Count("Save: "), 0);
	EXPECT_FALSE(Prefs::HasPending());
	EXPECT_EQ(Prefs::GetInt("Council"), 1);
	EXPECT_EQ(Prefs::GetInt("Test_SubjectsGallery"), 1);
	EXPECT_FALSE(Prefs::HasKey("Class_DGallery"));
}

TEST_F(SaveRenamesTest, AClosedFrameLeavesTheFileUnrenamedAndAPresentKeyWins)
{
	ASSERT_TRUE(Prefs::Open(dir.Path() / "save.db").ok);
	Prefs::SetInt("CouncilGallery", 0);
	Prefs::SetString("LastVisitor", "Snake_Hands");
	Prefs::SetFloat("Chaos_InsurgencyRelation", 0.25f);
	Prefs::Commit();

	platform::LogCapture log;
	SaveRenames::Apply();
	// The present key was written by a newer build: it stays, the old one goes.
	EXPECT_EQ(Prefs::GetInt("CouncilGallery"), 0);
	EXPECT_FALSE(Prefs::HasKey("O5Gallery"));
	EXPECT_EQ(log.Count("Save: O5Gallery dropped, CouncilGallery already held"), 1);
	EXPECT_EQ(Prefs::GetString("LastVisitor"), "Liberators");
	EXPECT_FLOAT_EQ(Prefs::GetFloat("Breakaway_CellRelation"), 0.25f);
	EXPECT_EQ(Prefs::KeyType("Breakaway_CellRelation"), Prefs::Type::Float);

	// A crash before the commit loses the frame, not the save: the old keys are still there to rename.
	Prefs::Rollback();
	EXPECT_EQ(Prefs::GetInt("O5Gallery"), 1);
	EXPECT_EQ(Prefs::GetString("LastVisitor"), "Snake_Hands");
	EXPECT_FALSE(Prefs::HasKey("Breakaway_CellRelation"));
}
