#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/FaultyDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::LogCapture;
using platform::Prefs;

namespace {

using Dump = std::vector<std::pair<std::string, std::string>>;

std::string ReadBytes(const std::filesystem::path& file)
{
	std::ifstream in(file, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
	std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A save of one row whose header claims a write version this store does not know (3): SQLite reads
// such a file but will not write it. `wal` picks the journal the file was left in.
void WriteVersionThree(const std::filesystem::path& file, bool wal)
{
	sqlite3* db = nullptr;
	sqlite3_open(file.c_str(), &db);
	sqlite3_exec(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
	sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
		"INSERT INTO prefs VALUES('kept', 0, 1);", nullptr, nullptr, nullptr);
	sqlite3_close(db);
	std::string bytes = ReadBytes(file);
	bytes[18] = 3;
	WriteBytes(file, bytes);
}

// Run SQL on a file with a connection of the test's own (to build odd save files, or to hold a lock).
class RawDb {
public:
	explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_db); }
	~RawDb() { sqlite3_close(_db); }
	void Exec(const char* sql)
	{
		char* error = nullptr;
		ASSERT_EQ(sqlite3_exec(_db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
	}
	std::string Text(const char* sql)
	{
		sqlite3_stmt* query = nullptr;
		std::string text;
		if(sqlite3_prepare_v2(_db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
			text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
		sqlite3_finalize(query);
		return text;
	}

private:
	sqlite3* _db = nullptr;
};

// Every test starts from an empty memory store and gets a temp folder of its own.
class PrefsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		Prefs::UseMemory();
		std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		_dir = pattern;
		_file = _dir / "prefs.db";
	}
	void TearDown() override
	{
		Prefs::UseMemory();
		std::filesystem::remove_all(_dir);
	}

	void Reopen()
	{
		Prefs::Close();
		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.ok) << result.message;
		ASSERT_FALSE(result.movedAside);
	}

	std::filesystem::path _dir;
	std::filesystem::path _file;
};

TEST_F(PrefsTest, TypedKeysReadBackAndAbsentKeysGiveTheDefault)
{
	Prefs::SetInt("coins", 5);
	Prefs::SetFloat("p1", 0.25f);
	Prefs::SetString("lang", "Russian");

	EXPECT_EQ(Prefs::GetInt("coins"), 5);
	EXPECT_EQ(Prefs::GetFloat("p1"), 0.25f);
	EXPECT_EQ(Prefs::GetString("lang"), "Russian");
	EXPECT_EQ(Prefs::KeyType("coins"), Prefs::Type::Int);
	EXPECT_EQ(Prefs::KeyType("p1"), Prefs::Type::Float);
	EXPECT_EQ(Prefs::KeyType("lang"), Prefs::Type::String);

	LogCapture log;
	EXPECT_EQ(Prefs::GetInt("absent"), 0);
	EXPECT_EQ(Prefs::GetFloat("absent"), 0.f);
	EXPECT_EQ(Prefs::GetString("absent"), "");
	EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
	EXPECT_EQ(Prefs::GetFloat("absent", 0.5f), 0.5f);
	EXPECT_EQ(Prefs::GetString("absent", "x"), "x");
	EXPECT_FALSE(Prefs::HasKey("absent"));
	EXPECT_FALSE(Prefs::KeyType("absent"));
	EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsTest, ReadOfTheWrongTypeGivesTheDefaultAndLogsOneLine)
{
	Prefs::SetInt("i", 3);
	Prefs::SetFloat("f", 1.5f);
	Prefs::SetString("s", "text");
	const std::vector<std::pair<std::string, std::function<bool()>>> cases = {
		{"i as float", [] { return Prefs::GetFloat("i", 9.f) == 9.f; }},
		{"i as string", [] { return Prefs::GetString("i", "d") == "d"; }},
		{"f as int", [] { return Prefs::GetInt("f", 9) == 9; }},
		{"f as string", [] { return Prefs::GetString("f", "d") == "d"; }},
		{"s as int", [] { return Prefs::GetInt("s", 9) == 9; }},
		{"s as float", [] { return Prefs::GetFloat("s", 9.f) == 9.f; }},
	};
	for(const auto& [name, read] : cases)
	{
		LogCapture log;
		EXPECT_TRUE(read()) << name;
		ASSERT_EQ(log.Lines().size(), 1u) << name;
		EXPECT_NE(log.Lines()[0].find('"' + name.substr(0, 1) + '"'), std::string::npos) << log.Lines()[0];
	}
	// The key itself is untouched.
	EXPECT_EQ(Prefs::GetInt("i"), 3);
	EXPECT_EQ(Prefs::GetString("s"), "text");
}

TEST_F(PrefsTest, WriteOfAnotherTypeReplacesTheKeyAndLogsOneLine)
{
	Prefs::SetInt("k", 1);
	LogCapture log;
	Prefs::SetInt("k", 2);
	EXPECT_TRUE(log.Lines().empty());

	Prefs::SetString("k", "now text");
	ASSERT_EQ(log.Lines().size(), 1u);
	EXPECT_TRUE(log.Contains("\"k\""));
	EXPECT_EQ(Prefs::KeyType("k"), Prefs::Type::String);
	EXPECT_EQ(Prefs::GetString("k"), "now text");

	Prefs::SetFloat("k", 0.5f);
	EXPECT_EQ(log.Lines().size(), 2u);
	EXPECT_EQ(Prefs::KeyType("k"), Prefs::Type::Float);
}

TEST_F(PrefsTest, RollbackRestoresTheLastCommittedTable)
{
	Prefs::SetInt("a", 1);
	Prefs::SetString("b", "two");
	Prefs::SetFloat("c", 3.f);
	EXPECT_TRUE(Prefs::HasPending());
	Prefs::Commit();
	EXPECT_FALSE(Prefs::HasPending());
	const Dump committed = Prefs::Dump();

	// Each frame below is undone as a whole, whatever order its changes came in.
	const std::vector<std::pair<const char*, std::function<void()>>> frames = {
		{"changes and new keys", [] { Prefs::SetInt("a", 10); Prefs::SetInt("a", 11); Prefs::SetInt("new", 1); }},
		{"type change", [] { Prefs::SetInt("b", 2); }},
		{"delete", [] { Prefs::DeleteKey("b"); Prefs::DeleteKey("absent"); }},
		{"set then delete", [] { Prefs::SetInt("c", 4); Prefs::DeleteKey("c"); }},
		{"delete all", [] { Prefs::DeleteAll(); }},
		{"set, delete all, set", [] { Prefs::SetInt("a", 5); Prefs::DeleteAll(); Prefs::SetInt("a", 6); Prefs::SetInt("z", 1); }},
	};
	for(const auto& [name, frame] : frames)
	{
		frame();
		EXPECT_TRUE(Prefs::HasPending()) << name;
		EXPECT_NE(Prefs::Dump(), committed) << name;
		Prefs::Rollback();
		EXPECT_FALSE(Prefs::HasPending()) << name;
		EXPECT_EQ(Prefs::Dump(), committed) << name;
	}
}

// What a component keeps of the values it wrote holds while the epoch stays: writes and commits keep
// it; anything else that can change a value gives a new one.
TEST_F(PrefsTest, TheEpochChangesWhenValuesChangeOtherThanByAWrite)
{
	Prefs::SetInt("a", 1);
	Prefs::Commit();
	const struct
	{
		const char* what;
		std::function<void()> change;
		bool newEpoch;
	} cases[] = {
		{"a write and a commit", [] { Prefs::SetInt("a", 2); Prefs::Commit(); }, false},
		{"a rollback of nothing", [] { Prefs::Rollback(); }, false},
		{"a rollback", [] { Prefs::SetInt("a", 3); Prefs::Rollback(); }, true},
		{"a delete", [] { Prefs::DeleteKey("a"); }, true},
		{"a clear", [] { Prefs::DeleteAll(); }, true},
		{"another store", [] { Prefs::UseMemory(); }, true},
	};
	for(const auto& c : cases)
	{
		const std::uint64_t before = Prefs::Epoch();
		c.change();
		EXPECT_EQ(Prefs::Epoch() != before, c.newEpoch) << c.what;
	}
}

TEST_F(PrefsTest, ReopeningShowsExactlyTheCommittedState)
{
	ASSERT_TRUE(Prefs::Open(_file).ok);
	EXPECT_EQ(Prefs::FilePath(), _file);
	Prefs::SetInt("a", 1);
	Prefs::SetInt("b", 2);
	Prefs::SetString("c", "three");
	Prefs::Commit();
	Prefs::SetInt("a", 10);
	Prefs::DeleteKey("b");
	Prefs::SetFloat("c", 3.5f);
	Prefs::Commit();
	Prefs::SetInt("lost", 1);
	Prefs::DeleteKey("a");
	Prefs::Rollback();
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"a", "10"}, {"c", "3.5"}}));
	EXPECT_EQ(Prefs::KeyType("c"), Prefs::Type::Float);

	// A cleared table stays cleared, apart from what the same frame wrote after the clear.
	Prefs::DeleteAll();
	Prefs::SetInt("z", 26);
	Prefs::Commit();
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"z", "26"}}));

	// Close commits what is pending.
	Prefs::SetString("y", "kept");
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"y", "kept"}, {"z", "26"}}));
}

TEST_F(PrefsTest, HeldWritesReachTheFileWholeOrNotAtAll)
{
	ASSERT_TRUE(Prefs::Open(_file).ok);
	Prefs::SetInt("turn", 1);
	Prefs::Commit();

	// Frames pass while held: nothing of them is on disk, and closing drops them.
	Prefs::HoldCommits(true);
	Prefs::SetInt("turn", 2);
	Prefs::SetInt("half", 1);
	Prefs::Commit();
	EXPECT_TRUE(Prefs::HasPending());
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"turn", "1"}}));
	EXPECT_FALSE(Prefs::CommitsHeld());

	// Released, the next commit writes everything the hold kept back.
	Prefs::HoldCommits(true);
	Prefs::SetInt("turn", 2);
	Prefs::Commit();
	Prefs::SetInt("outcome", 1091);
	Prefs::Commit();
	Prefs::HoldCommits(false);
	Prefs::Commit();
	Prefs::SetInt("lost", 1);
	Prefs::Rollback();
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"outcome", "1091"}, {"turn", "2"}}));
}

TEST_F(PrefsTest, ValuesSurviveTheFileExactly)
{
	const std::vector<float> floats = {0.1f, 1.f / 3.f, -0.f, FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -FLT_MAX,
		std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 16777217.f, 0.99f};
	const std::vector<int> ints = {0, -1, INT_MIN, INT_MAX};
	const std::vector<std::string> strings = {"", "Директор", std::string("nul\0inside", 10), "'; DROP TABLE prefs; --"};

	ASSERT_TRUE(Prefs::Open(_file).ok);
	for(std::size_t i = 0; i < floats.size(); ++i)
		Prefs::SetFloat("f" + std::to_string(i), floats[i]);
	for(std::size_t i = 0; i < ints.size(); ++i)
		Prefs::SetInt("i" + std::to_string(i), ints[i]);
	for(std::size_t i = 0; i < strings.size(); ++i)
		Prefs::SetString("s" + std::to_string(i), strings[i]);
	Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
	Prefs::SetInt(std::string("odd\0key", 7), 1);
	Reopen();

	for(std::size_t i = 0; i < floats.size(); ++i)
	{
		const float read = Prefs::GetFloat("f" + std::to_string(i), 42.f);
		EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof(float)), 0) << floats[i] << " read back as " << read;
	}
	for(std::size_t i = 0; i < ints.size(); ++i)
		EXPECT_EQ(Prefs::GetInt("i" + std::to_string(i), 42), ints[i]);
	for(std::size_t i = 0; i < strings.size(); ++i)
		EXPECT_EQ(Prefs::GetString("s" + std::to_string(i), "?"), strings[i]);
	EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
	EXPECT_EQ(Prefs::GetInt(std::string("odd\0key", 7)), 1);

	// The file stores each type in its own SQL type, so other tools read it naturally.
	Prefs::Close();
	RawDb raw(_file);
	EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'i1'"), "integer");
	EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'f0'"), "real");
	EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 's1'"), "text");
}

TEST_F(PrefsTest, DumpListsEveryKeySortedAsText)
{
	Prefs::SetString("b", "x y");
	Prefs::SetFloat("a", 0.1f);
	Prefs::SetInt("C", -4);
	EXPECT_EQ(Prefs::Dump(), (Dump {{"C", "-4"}, {"a", "0.1"}, {"b", "x y"}}));
}

TEST_F(PrefsTest, StoreWorksBeforeAnyOpen)
{
	Prefs::Close();
	Prefs::SetInt("a", 1);
	EXPECT_EQ(Prefs::GetInt("a"), 1);
	Prefs::Commit();
	EXPECT_FALSE(Prefs::HasPending());
	EXPECT_TRUE(Prefs::FilePath().empty());
}

TEST_F(PrefsTest, CreatedFilesAreOwnerOnly)
{
	const mode_t old = umask(022);
	const Prefs::OpenResult result = Prefs::Open(_file);
	umask(old);
	ASSERT_TRUE(result.ok) << result.message;
	Prefs::SetInt("a", 1);
	Prefs::Commit();
	for(const char* suffix : {"", "-wal", "-shm"})
	{
		std::filesystem::path path = _file;
		path += suffix;
		struct stat info {};
		ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
		EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
	}
}

// Save files that are not ours to read: each goes aside with its bytes intact, and a new game starts.
TEST_F(PrefsTest, DamagedSaveFileIsSetAsideAndAFreshStoreStarts)
{
	struct Case {
		const char* name;
		std::function<void(const std::filesystem::path&)> make;
		bool withWal = false;
	};
	auto sql = [](const char* statements)
	{
		return [statements](const std::filesystem::path& file) { RawDb(file).Exec(statements); };
	};
	const char* table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);";
	const std::vector<Case> cases = {
		{"random bytes", [](const std::filesystem::path& file)
			{
				std::mt19937 random(7);
				std::string bytes(4096, '\0');
				for(char& byte : bytes)
					byte = static_cast<char>(random());
				WriteBytes(file, bytes);
			}, true},
		{"short text", [](const std::filesystem::path& file) { WriteBytes(file, "not a database\n"); }},
		{"torn header", [&](const std::filesystem::path& file)
			{
				sql(table)(file);
				std::string bytes = ReadBytes(file);
				bytes.resize(bytes.size() / 2 + 7);
				WriteBytes(file, bytes);
			}},
		{"wrong table", sql("CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);")},
		{"another program's table", sql("CREATE TABLE scores(name TEXT, points INTEGER);")},
		{"bad type number", sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
			"INSERT INTO prefs VALUES('k', 7, 1);")},
		{"text in an int", sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
			"INSERT INTO prefs VALUES('k', 0, 'one');")},
		{"int beyond int", sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
			"INSERT INTO prefs VALUES('k', 0, 5000000000);")},
		{"double beyond float", sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
			"INSERT INTO prefs VALUES('k', 1, 1e300);")},
		{"null key", sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
			"INSERT INTO prefs VALUES(NULL, 0, 1);")},
		{"empty file", [](const std::filesystem::path& file) { WriteBytes(file, ""); }, true},
		{"marked read-only, WAL", [](const std::filesystem::path& file) { WriteVersionThree(file, true); }},
		{"marked read-only, rollback journal", [](const std::filesystem::path& file) { WriteVersionThree(file, false); }},
	};
	const std::regex movedName(R"(prefs\.db\.damaged-\d{8}-\d{6})");
	for(const Case& damaged : cases)
	{
		SCOPED_TRACE(damaged.name);
		Prefs::UseMemory();
		for(const auto& entry : std::filesystem::directory_iterator(_dir))
			std::filesystem::remove(entry.path());
		damaged.make(_file);
		const std::string original = ReadBytes(_file);
		std::filesystem::path wal = _file;
		wal += "-wal";
		if(damaged.withWal)
			WriteBytes(wal, "stale wal");

		LogCapture log;
		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.ok) << result.message;
		ASSERT_TRUE(result.movedAside);
		EXPECT_TRUE(std::regex_match(result.movedAside->filename().string(), movedName)) << *result.movedAside;
		EXPECT_EQ(ReadBytes(*result.movedAside), original);
		EXPECT_EQ(result.message, "The save file was damaged and has been set aside as "
			+ result.movedAside->filename().string() + "; a new game starts.");
		EXPECT_EQ(log.Count("damaged"), 1);
		if(damaged.withWal)
		{
			std::filesystem::path movedWal = *result.movedAside;
			movedWal += "-wal";
			EXPECT_EQ(ReadBytes(movedWal), "stale wal");
		}

		EXPECT_TRUE(Prefs::Dump().empty());
		Prefs::SetInt("fresh", 1);
		Reopen();
		EXPECT_EQ(Prefs::GetInt("fresh"), 1);
	}
}

// The header is judged before SQLite opens the file, and never more strictly than SQLite judges it:
// each header refused here is one SQLite refuses too (checked on a copy) and goes aside untouched with
// nothing beside it; saves with the page sizes at the ends of the range, or in WAL, still load.
TEST_F(PrefsTest, HeaderNoDatabaseCanHaveIsSetAsideAndEdgePageSizesLoad)
{
	auto save = [this](int pageSize, bool wal = false)
	{
		RawDb db(_file);
		db.Exec(("PRAGMA page_size=" + std::to_string(pageSize)).c_str());
		db.Exec(wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
		db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
			"INSERT INTO prefs VALUES('kept', 0, 5);");
	};
	const struct {
		const char* name;
		int pageSize;
		std::vector<std::pair<int, int>> bytes;  // (offset, value)
		bool wal = false;
	} refused[] = {
		{"read version 3", 4096, {{19, 3}}},
		{"payload fraction", 4096, {{21, 65}}},
		{"payload fraction, WAL", 4096, {{21, 65}}, true},
		{"page size 256, WAL", 4096, {{16, 0x01}, {17, 0x00}}, true},
		{"page size no power of two", 4096, {{16, 0x03}, {17, 0xe8}}},
		{"page size 256", 4096, {{16, 0x01}, {17, 0x00}}},
		{"page size 0", 4096, {{16, 0}, {17, 0}}},
		{"fewer than 480 usable bytes", 512, {{20, 33}}},
	};
	for(const auto& header : refused)
	{
		SCOPED_TRACE(header.name);
		Prefs::UseMemory();
		for(const auto& entry : std::filesystem::directory_iterator(_dir))
			std::filesystem::remove(entry.path());
		save(header.pageSize, header.wal);
		ASSERT_FALSE(std::filesystem::exists(_file.string() + "-wal"));
		std::string bytes = ReadBytes(_file);
		for(const auto& [offset, value] : header.bytes)
			bytes[offset] = static_cast<char>(value);
		WriteBytes(_file, bytes);
		const std::filesystem::path copy = _dir / "copy.db";
		WriteBytes(copy, bytes);
		EXPECT_EQ(RawDb(copy).Text("SELECT count(*) FROM sqlite_master"), "");
		std::filesystem::remove(copy);

		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.ok) << result.message;
		ASSERT_TRUE(result.movedAside);
		EXPECT_EQ(ReadBytes(*result.movedAside), bytes);
		for(const char* suffix : {"-wal", "-shm", "-journal"})
			EXPECT_FALSE(std::filesystem::exists(result.movedAside->string() + suffix)) << suffix;
		EXPECT_TRUE(Prefs::Dump().empty());
	}
	for(const auto& [pageSize, wal] : {std::pair{512, false}, std::pair{65536, false}, std::pair{4096, true}})
	{
		SCOPED_TRACE(std::to_string(pageSize) + (wal ? " WAL" : ""));
		Prefs::UseMemory();
		for(const auto& entry : std::filesystem::directory_iterator(_dir))
			std::filesystem::remove(entry.path());
		save(pageSize, wal);
		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.ok) << result.message;
		EXPECT_FALSE(result.movedAside);
		EXPECT_EQ(Prefs::GetInt("kept"), 5);
	}
}

TEST_F(PrefsTest, ASecondDamagedFileDoesNotReplaceTheFirst)
{
	std::vector<std::filesystem::path> moved;
	for(const char* bytes : {"first bad file", "second bad file"})
	{
		Prefs::UseMemory();
		WriteBytes(_file, bytes);
		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.movedAside);
		EXPECT_EQ(ReadBytes(*result.movedAside), bytes);
		moved.push_back(*result.movedAside);
	}
	EXPECT_NE(moved[0], moved[1]);
	EXPECT_EQ(ReadBytes(moved[0]), "first bad file");
}

// Where no file can be used the game still runs on a memory store, and says why; nothing is moved.
TEST_F(PrefsTest, UnusableSavePathFailsClearlyAndLeavesItAlone)
{
	WriteBytes(_dir / "plain", "a file");
	std::filesystem::create_directory(_dir / "folder");
	const struct {
		std::filesystem::path path;
		Prefs::Problem problem;
		const char* says;
	} cases[] = {
		{_dir / "plain" / "prefs.db", Prefs::Problem::Other, "cannot create the folder"},
		{_dir / "folder", Prefs::Problem::NotAFile, "is a folder"},
	};
	for(const auto& unusable : cases)
	{
		SCOPED_TRACE(unusable.path.string());
		const Prefs::OpenResult result = Prefs::Open(unusable.path);
		EXPECT_FALSE(result.ok);
		EXPECT_FALSE(result.movedAside);
		EXPECT_NE(result.message.find("could not be opened"), std::string::npos) << result.message;
		EXPECT_NE(result.message.find(unusable.says), std::string::npos) << result.message;
		const Prefs::Health health = Prefs::SaveHealth();
		EXPECT_TRUE(health.memoryOnly);
		EXPECT_EQ(health.problem, unusable.problem);
		EXPECT_EQ(health.folder, unusable.path.parent_path());
		EXPECT_TRUE(Prefs::FilePath().empty());
		Prefs::SetInt("a", 1);
		Prefs::Commit();
		EXPECT_EQ(Prefs::GetInt("a"), 1);
		Prefs::UseMemory();
		EXPECT_EQ(Prefs::SaveHealth().problem, Prefs::Problem::None);
	}
	EXPECT_EQ(ReadBytes(_dir / "plain"), "a file");
	EXPECT_TRUE(std::filesystem::is_directory(_dir / "folder"));
}

// A save that reads well but cannot be written now for a reason outside it is played on: its values
// load, each frame's write is tried and fails at once, the store says why, and once the fault is gone
// the next commit writes everything that waited.
TEST_F(PrefsTest, SaveThatCannotBeWrittenForNowIsPlayedAndWrittenLater)
{
	ASSERT_TRUE(Prefs::Open(_file).ok);
	Prefs::SetInt("kept", 1);
	Prefs::Close();

	test::FaultyDisk disk;
	std::unique_ptr<RawDb> other;
	const struct {
		const char* name;
		Prefs::Problem problem;
		std::function<void()> start;
		std::function<void()> end;
	} faults[] = {
		{"full disk", Prefs::Problem::DiskFull, [&] { disk.full = true; }, [&] { disk.full = false; }},
		{"lock held by another program", Prefs::Problem::Locked,
			[&] { other = std::make_unique<RawDb>(_file); other->Exec("BEGIN IMMEDIATE"); },
			[&] { other->Exec("ROLLBACK"); other.reset(); }},
	};
	int frame = 0;
	for(const auto& fault : faults)
	{
		SCOPED_TRACE(fault.name);
		fault.start();
		LogCapture log;
		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.ok) << result.message;
		EXPECT_FALSE(result.movedAside);
		EXPECT_EQ(Prefs::GetInt("kept"), 1);
		EXPECT_EQ(Prefs::SaveHealth().problem, fault.problem);
		EXPECT_FALSE(Prefs::SaveHealth().memoryOnly);
		EXPECT_EQ(Prefs::SaveHealth().folder, _dir);

		// Frames go on; none of them waits for the lock, and the fault is logged once.
		disk.sleeps = 0;
		for(int i = 0; i < 3; ++i)
		{
			Prefs::SetInt("frame", ++frame);
			Prefs::Commit();
			EXPECT_TRUE(Prefs::HasPending());
		}
		EXPECT_EQ(disk.sleeps, 0);
		EXPECT_EQ(Prefs::SaveHealth().problem, fault.problem);
		EXPECT_EQ(log.Count("could not save"), 1);

		fault.end();
		Prefs::Commit();
		EXPECT_FALSE(Prefs::HasPending());
		EXPECT_EQ(Prefs::SaveHealth().problem, Prefs::Problem::None);
		EXPECT_EQ(log.Count("works again"), 1);
		Reopen();
		EXPECT_EQ(Prefs::GetInt("frame"), frame);
		EXPECT_EQ(Prefs::GetInt("kept"), 1);
	}
	// The file goes before the layer it was opened through.
	Prefs::UseMemory();
}

// A game error undoes its own frame only: frames that ended while the disk failed are kept for the
// write that works.
TEST_F(PrefsTest, RollbackKeepsEarlierFramesThatAreNotWrittenYet)
{
	ASSERT_TRUE(Prefs::Open(_file).ok);
	Prefs::SetInt("a", 1);
	Prefs::Commit();
	RawDb other(_file);
	other.Exec("BEGIN IMMEDIATE");
	Prefs::SetInt("a", 2);
	Prefs::SetInt("b", 2);
	Prefs::Commit();
	Prefs::DeleteAll();
	Prefs::SetInt("c", 3);
	Prefs::Rollback();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"a", "2"}, {"b", "2"}}));
	other.Exec("ROLLBACK");
	Prefs::Commit();
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"a", "2"}, {"b", "2"}}));
}

// Another program writing to the save is no damage: the file stays where it is, and what was committed
// is what the game reads (the other side's open transaction is not).
TEST_F(PrefsTest, LockedSaveFileIsNotTakenForDamaged)
{
	ASSERT_TRUE(Prefs::Open(_file).ok);
	Prefs::SetInt("kept", 1);
	Prefs::Close();

	RawDb other(_file);
	other.Exec("BEGIN EXCLUSIVE; DELETE FROM prefs;");
	const Prefs::OpenResult result = Prefs::Open(_file);
	EXPECT_FALSE(result.movedAside);
	if(result.ok)
	{
		EXPECT_EQ(Prefs::GetInt("kept"), 1);
	}
	other.Exec("ROLLBACK");
	Reopen();
	EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

// A frame that cannot be written stays pending and goes out with the next commit that can.
TEST_F(PrefsTest, FailedCommitKeepsTheFramePending)
{
	ASSERT_TRUE(Prefs::Open(_file).ok);
	RawDb other(_file);
	other.Exec("BEGIN IMMEDIATE");
	Prefs::SetInt("a", 1);
	LogCapture log;
	Prefs::Commit();
	EXPECT_TRUE(Prefs::HasPending());
	Prefs::Commit();
	EXPECT_EQ(log.Lines().size(), 1u);
	other.Exec("ROLLBACK");

	Prefs::SetInt("b", 2);
	Prefs::Commit();
	EXPECT_FALSE(Prefs::HasPending());
	Reopen();
	EXPECT_EQ(Prefs::Dump(), (Dump {{"a", "1"}, {"b", "2"}}));
}

// A write of the value a key already has is no change: the frame has nothing to commit for it. A float
// is the same only to the bit, and another type is always a change.
TEST_F(PrefsTest, WriteOfTheSameValueIsNoChange)
{
	Prefs::SetInt("i", 3);
	Prefs::SetFloat("f", 0.f);
	Prefs::SetString("s", "text");
	Prefs::Commit();
	const struct {
		const char* name;
		std::function<void()> write;
		bool change;
	} writes[] = {
		{"same int", [] { Prefs::SetInt("i", 3); }, false},
		{"same float", [] { Prefs::SetFloat("f", 0.f); }, false},
		{"same string", [] { Prefs::SetString("s", "text"); }, false},
		{"other int", [] { Prefs::SetInt("i", 4); }, true},
		{"negative zero", [] { Prefs::SetFloat("f", -0.f); }, true},
		{"same number as another type", [] { Prefs::SetFloat("i", 3.f); }, true},
		{"new key at its default", [] { Prefs::SetInt("new", 0); }, true},
	};
	for(const auto& write : writes)
	{
		write.write();
		EXPECT_EQ(Prefs::HasPending(), write.change) << write.name;
		Prefs::Rollback();
	}
}

// The write-ahead log stays beside the save when the game closes and is written into again by the
// next launch, so that commits do not grow it anew; a long log is copied back by the worker, not by
// a commit, and then written from its start again.
TEST_F(PrefsTest, WriteAheadLogIsKeptBetweenLaunchesAndCopiedBackOffTheFrame)
{
	const auto wal = std::filesystem::path(_file.string() + "-wal");
	const std::string filler(1000, 'x');
	auto frame = [&filler](int n) {
		for(int k = 0; k < 40; ++k)
			Prefs::SetString("text" + std::to_string(k), std::to_string(n) + filler);
		Prefs::SetInt("frame", n);
		Prefs::Commit();
		EXPECT_FALSE(Prefs::HasPending());
	};

	ASSERT_TRUE(Prefs::Open(_file).ok);
	int n = 0;
	// Frames until the log is long enough for the worker to copy it back.
	for(auto start = std::chrono::steady_clock::now(); Prefs::Stats().checkpoints == 0; )
	{
		frame(++n);
		ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60)) << "no checkpoint after " << n;
	}
	EXPECT_GT(n, 10);
	Reopen();
	EXPECT_EQ(Prefs::GetInt("frame"), n);
	ASSERT_TRUE(std::filesystem::exists(wal));
	const auto kept = std::filesystem::file_size(wal);
	EXPECT_GT(kept, 0u);

	// The next launch writes into the log it found: a few frames do not make it longer.
	for(int i = 0; i < 5; ++i)
		frame(++n);
	EXPECT_GT(Prefs::Stats().lastCommitPages, 0);
	EXPECT_EQ(std::filesystem::file_size(wal), kept);
	Reopen();
	EXPECT_EQ(Prefs::GetInt("frame"), n);
	EXPECT_EQ(Prefs::GetString("text0"), std::to_string(n) + filler);
}

// The child commits numbered frames forever and reports each one down the pipe once Commit returns.
[[noreturn]] void CommitFramesUntilKilled(const std::filesystem::path& file, int report)
{
	alarm(20);
	if(!Prefs::Open(file).ok)
		_exit(2);
	int frame = Prefs::GetInt("frame");
	for(;;)
	{
		++frame;
		for(int k = 0; k < 60; ++k)
			Prefs::SetInt("k" + std::to_string(k), frame);
		Prefs::SetInt("frame", frame);
		Prefs::Commit();
		if(Prefs::HasPending() || write(report, &frame, sizeof(frame)) != sizeof(frame))
			_exit(3);
	}
}

TEST_F(PrefsTest, KilledMidCommitAlwaysLeavesAWholeFrame)
{
	std::mt19937 random(20240611);
	int lastSeen = 0;
	for(int round = 0; round < 30; ++round)
	{
		SCOPED_TRACE("round " + std::to_string(round));
		Prefs::UseMemory();
		int pipeFds[2];
		ASSERT_EQ(pipe(pipeFds), 0);
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if(child == 0)
		{
			close(pipeFds[0]);
			CommitFramesUntilKilled(_file, pipeFds[1]);
		}
		close(pipeFds[1]);

		// Odd rounds kill at any moment (also while opening); even ones after the first commit.
		int reported = lastSeen;
		int frame = 0;
		if(round % 2 == 0 && read(pipeFds[0], &frame, sizeof(frame)) == sizeof(frame))
			reported = frame;
		usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
		kill(child, SIGKILL);
		int status = 0;
		waitpid(child, &status, 0);
		while(read(pipeFds[0], &frame, sizeof(frame)) == sizeof(frame))
			reported = frame;
		close(pipeFds[0]);
		ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;

		const Prefs::OpenResult result = Prefs::Open(_file);
		ASSERT_TRUE(result.ok) << result.message;
		ASSERT_FALSE(result.movedAside) << result.message;
		const int stored = Prefs::GetInt("frame");
		// Every frame that Commit returned for is there; at most the one in flight is more.
		EXPECT_GE(stored, reported);
		EXPECT_LE(stored, reported + 1);
		EXPECT_GE(stored, lastSeen);
		for(int k = 0; k < 60; ++k)
			ASSERT_EQ(Prefs::GetInt("k" + std::to_string(k), stored == 0 ? 0 : -1), stored) << "key k" << k;
		lastSeen = std::max(lastSeen, stored);
	}
	EXPECT_GT(lastSeen, 0);
}

}  // namespace
