#include "platform/prefs/SqlitePrefsBackend.h"

#include "platform/log/Log.h"
#include "platform/prefs/WalCheckpointer.h"

#include <sqlite3.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const char* const kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";
// Opening may wait a moment for another program's transaction; a frame never waits.
const int kOpenBusyTimeoutMs = 500;
// A log this long (in pages of the file, as SQLite's own default) is copied back by the worker.
const int kCheckpointPages = 1000;

// close_v2: a connection closed while a query still lives is freed once the query is.
struct DbCloser {
	void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
	void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Query = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

using Rows = std::vector<std::pair<std::string, PrefsValue>>;

// Pages of the cache kept in a pool of the store's own; a connection that needs more takes them from
// the heap.
const int kPooledPages = 64;

// How one attempt to open the file ended: usable; damaged (its content is bad, or it will not take a
// write for a reason inside it, so it goes aside); read but not writable for now for a reason outside
// the file (a full disk, another program's lock), so it is played with writes retried; or failed for a
// reason outside the file (permissions, a read-only disk), so it stays put and is not used.
enum class Outcome { Ready, Damaged, Unwritable, Failed };

// Why an attempt went wrong: a line for the log, and what the player is told.
struct Why {
	std::string reason;
	Prefs::Problem problem = Prefs::Problem::Other;
};

// The problem behind a failed call, from SQLite's code and the system's errno where there is one.
Prefs::Problem ProblemOf(int code, int systemErrno)
{
	using Problem = Prefs::Problem;
	if(systemErrno == ENOSPC || systemErrno == EDQUOT || (code & 0xff) == SQLITE_FULL)
		return Problem::DiskFull;
	if(systemErrno == EROFS)
		return Problem::ReadOnlyDisk;
	if(systemErrno == EACCES || systemErrno == EPERM || (code & 0xff) == SQLITE_PERM || (code & 0xff) == SQLITE_READONLY)
		return Problem::NoPermission;
	if((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
		return Problem::Locked;
	if(systemErrno == EISDIR)
		return Problem::NotAFile;
	return Problem::Other;
}

bool IsEnvironmentError(int code)
{
	switch(code & 0xff)
	{
		case SQLITE_CANTOPEN:
		case SQLITE_IOERR:
		case SQLITE_BUSY:
		case SQLITE_LOCKED:
		case SQLITE_NOMEM:
		case SQLITE_FULL:
		case SQLITE_READONLY:
		case SQLITE_PERM:
		case SQLITE_AUTH:
		case SQLITE_NOLFS:
		case SQLITE_INTERRUPT:
		case SQLITE_PROTOCOL:
		case SQLITE_MISUSE:
			return true;
		default:
			return false;
	}
}

Outcome SqliteFailure(sqlite3* db, int code, const char* step, Why& why)
{
	why.reason = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
	why.problem = ProblemOf(code, db ? sqlite3_system_errno(db) : 0);
	return IsEnvironmentError(code) ? Outcome::Failed : Outcome::Damaged;
}

Query PrepareQuery(sqlite3* db, const char* sql, int& code)
{
	sqlite3_stmt* raw = nullptr;
	code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
	return Query(raw);
}

// Run a fixed statement to its end.
int Exec(sqlite3* db, const char* sql)
{
	int code = SQLITE_OK;
	Query query = PrepareQuery(db, sql, code);
	if(code != SQLITE_OK)
		return code;
	while((code = sqlite3_step(query.get())) == SQLITE_ROW)
		continue;
	return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string ColumnText(sqlite3_stmt* query, int column)
{
	const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
	const int bytes = sqlite3_column_bytes(query, column);
	return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix)
{
	std::filesystem::path result = file;
	result += suffix;
	return result;
}

// An open file's descriptor, closed when it goes.
struct OpenFile {
	int fd = -1;
	OpenFile() = default;
	explicit OpenFile(int descriptor) : fd(descriptor) {}
	OpenFile(OpenFile&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
	OpenFile& operator=(OpenFile&& other) noexcept
	{
		Close();
		fd = std::exchange(other.fd, -1);
		return *this;
	}
	~OpenFile() { Close(); }
	void Close()
	{
		if(fd >= 0)
			::close(fd);
		fd = -1;
	}
};

// Create the file owner-only before SQLite sees it, and keep it open for the checks of its header and
// the bytes of a new save; SQLite gives its -wal and -shm files the mode of the database file. Older
// side files are tightened too (`walBeside`: a -wal may lie there). `found` is what stat said of the
// path just before, or null where nothing was there.
OpenFile CreateFile(const std::filesystem::path& file, const struct stat* found, bool walBeside, Why& why)
{
	// A folder (or a device) of that name is no save file, and is not ours to move.
	if(found && !S_ISREG(found->st_mode))
	{
		why.reason = file.string() + (S_ISDIR(found->st_mode) ? " is a folder" : " is not a regular file");
		why.problem = Prefs::Problem::NotAFile;
		return {};
	}
	OpenFile opened(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
	if(opened.fd < 0)
	{
		const int error = errno;
		why.reason = "cannot open " + file.string() + " for writing: " + std::strerror(error);
		why.problem = ProblemOf(0, error);
		return {};
	}
	struct stat info {};
	const bool regular = ::fstat(opened.fd, &info) == 0 && S_ISREG(info.st_mode);
	if(!regular)
	{
		why.reason = file.string() + " is not a regular file";
		why.problem = Prefs::Problem::NotAFile;
		return {};
	}
	if((info.st_mode & 0777) != 0600)
		::fchmod(opened.fd, 0600);
	if(walBeside)
		::chmod(WithSuffix(file, "-wal").c_str(), 0600);
	::chmod(WithSuffix(file, "-shm").c_str(), 0600);
	return opened;
}

// The bytes of a new save: this store's table, empty, in a database that keeps a write-ahead log
// (bytes 18 and 19 of the header say so), made once by SQLite in memory. Written into a new file they
// spare its first open the switch of the journal and the creation of the table, the dearest steps
// there. Empty where SQLite cannot make it; the new file is then made by SQL.
const std::string& FreshImage()
{
	static const std::string image = []
	{
		std::string bytes;
		sqlite3* db = nullptr;
		if(sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK
			&& sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK)
		{
			sqlite3_int64 size = 0;
			unsigned char* data = sqlite3_serialize(db, "main", &size, 0);
			if(data && size >= 100)
			{
				bytes.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
				bytes[18] = bytes[19] = 2;
			}
			sqlite3_free(data);
		}
		sqlite3_close(db);
		return bytes;
	}();
	return image;
}

// Fill a file made just now (open in `fd`) with the new save's bytes, durably; false (the file
// emptied again) when the disk would not take them.
bool WriteFreshImage(int fd, Why& why)
{
	const std::string& image = FreshImage();
	std::size_t done = 0;
	int error = 0;
	while(done < image.size())
	{
		const ssize_t wrote = ::pwrite(fd, image.data() + done, image.size() - done, static_cast<off_t>(done));
		if(wrote < 0 && errno == EINTR)
			continue;
		if(wrote <= 0)
		{
			error = wrote < 0 ? errno : ENOSPC;
			break;
		}
		done += static_cast<std::size_t>(wrote);
	}
	if(!error && ::fdatasync(fd) != 0)
		error = errno;
	if(error)
	{
		(void)::ftruncate(fd, 0);
		why.reason = "creating the file: " + std::string(std::strerror(error));
		why.problem = ProblemOf(0, error);
	}
	return !error;
}

// A non-empty file whose header no SQLite database can have is not ours. It is caught before SQLite
// opens it, because SQLite would drop a -wal file lying next to it and so lose bytes of the damaged save,
// and because opening and closing a connection costs more than reading 100 bytes. Beyond the 16 bytes that name the format, the header is
// only judged where no -wal lies beside the file, for a -wal can hold a newer first page; then it is
// refused only for what the file format rules out and SQLite refuses too: a read version above 2,
// payload fractions other than 64, 32 and 32, a page size that is no power of two from 512 to 65536, or
// fewer than 480 usable bytes a page. Bytes past the end of a short file count as zeros, as SQLite reads
// them.
bool HasForeignHeader(int fd, bool walBeside)
{
	static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
	unsigned char header[100] = {};
	ssize_t got = 0;
	while(got < static_cast<ssize_t>(sizeof header))
	{
		const ssize_t more = ::pread(fd, header + got, sizeof header - static_cast<std::size_t>(got), got);
		if(more < 0 && errno == EINTR)
			continue;
		if(more <= 0)
			break;
		got += more;
	}
	if(got <= 0)
		return false;
	if(got < static_cast<ssize_t>(sizeof kMagic) || std::memcmp(header, kMagic, sizeof kMagic) != 0)
		return true;
	if(walBeside)
		return false;
	const unsigned pageSize = (unsigned(header[16]) << 8) | (unsigned(header[17]) << 16);
	const bool powerOfTwo = pageSize != 0 && (pageSize & (pageSize - 1)) == 0;
	return header[19] > 2
		|| header[21] != 64 || header[22] != 32 || header[23] != 32
		|| !powerOfTwo || pageSize < 512 || pageSize > 65536
		|| pageSize - header[20] < 480;
}

bool HasForeignHeader(const std::filesystem::path& file)
{
	const OpenFile opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
	return opened.fd >= 0 && HasForeignHeader(opened.fd, ::access(WithSuffix(file, "-wal").c_str(), F_OK) == 0);
}

// One row as this store writes it; false for any other shape.
bool ReadRow(sqlite3_stmt* query, std::string& key, PrefsValue& value)
{
	if(sqlite3_column_type(query, 0) != SQLITE_TEXT || sqlite3_column_type(query, 1) != SQLITE_INTEGER)
		return false;
	key = ColumnText(query, 0);
	const sqlite3_int64 type = sqlite3_column_int64(query, 1);
	const int storage = sqlite3_column_type(query, 2);
	if(type == static_cast<int>(Prefs::Type::Int))
	{
		if(storage != SQLITE_INTEGER)
			return false;
		const sqlite3_int64 number = sqlite3_column_int64(query, 2);
		if(number < INT_MIN || number > INT_MAX)
			return false;
		value = static_cast<int>(number);
		return true;
	}
	if(type == static_cast<int>(Prefs::Type::Float))
	{
		// SQLite keeps a NaN as NULL.
		if(storage == SQLITE_NULL)
		{
			value = std::numeric_limits<float>::quiet_NaN();
			return true;
		}
		if(storage != SQLITE_FLOAT)
			return false;
		const double number = sqlite3_column_double(query, 2);
		if(std::isfinite(number) && std::fabs(number) > FLT_MAX)
			return false;
		value = static_cast<float>(number);
		return true;
	}
	if(type == static_cast<int>(Prefs::Type::String))
	{
		if(storage != SQLITE_TEXT)
			return false;
		value = ColumnText(query, 2);
		return true;
	}
	return false;
}

// The schema must be exactly the one table this store creates; returns false (with the reason) for
// anything else. `fresh` is set for a database with no schema at all.
Outcome CheckSchema(sqlite3* db, bool& fresh, Why& why)
{
	int code = SQLITE_OK;
	Query objects = PrepareQuery(db, "SELECT type, name FROM sqlite_master", code);
	if(code != SQLITE_OK)
		return SqliteFailure(db, code, "reading the schema", why);
	bool hasTable = false;
	int count = 0;
	while((code = sqlite3_step(objects.get())) == SQLITE_ROW)
	{
		++count;
		const std::string type = ColumnText(objects.get(), 0);
		const std::string name = ColumnText(objects.get(), 1);
		if(type == "table" && name == "prefs")
			hasTable = true;
		else if(!(type == "index" && name == "sqlite_autoindex_prefs_1"))
		{
			why.reason = "it holds an unknown " + type + " \"" + name + "\"";
			return Outcome::Damaged;
		}
	}
	if(code != SQLITE_DONE)
		return SqliteFailure(db, code, "reading the schema", why);
	fresh = count == 0;
	if(fresh)
		return Outcome::Ready;
	if(!hasTable)
	{
		why.reason = "it has no prefs table";
		return Outcome::Damaged;
	}

	Query columns = PrepareQuery(db, "PRAGMA table_info(prefs)", code);
	if(code != SQLITE_OK)
		return SqliteFailure(db, code, "reading the table", why);
	const char* const expected[] = {"key", "type", "value"};
	int column = 0;
	bool shaped = true;
	while((code = sqlite3_step(columns.get())) == SQLITE_ROW)
	{
		const bool primary = sqlite3_column_int(columns.get(), 5) != 0;
		if(column >= 3 || ColumnText(columns.get(), 1) != expected[column] || primary != (column == 0))
			shaped = false;
		++column;
	}
	if(code != SQLITE_DONE)
		return SqliteFailure(db, code, "reading the table", why);
	if(!shaped || column != 3)
	{
		why.reason = "its prefs table has the wrong shape";
		return Outcome::Damaged;
	}
	return Outcome::Ready;
}

Outcome LoadRows(sqlite3* db, Rows& rows, Why& why)
{
	int code = SQLITE_OK;
	Query query = PrepareQuery(db, "SELECT key, type, value FROM prefs", code);
	if(code != SQLITE_OK)
		return SqliteFailure(db, code, "reading the values", why);
	while((code = sqlite3_step(query.get())) == SQLITE_ROW)
	{
		std::string key;
		PrefsValue value;
		if(!ReadRow(query.get(), key, value))
		{
			why.reason = "a row has a bad type or value";
			return Outcome::Damaged;
		}
		rows.emplace_back(std::move(key), std::move(value));
	}
	if(code != SQLITE_DONE)
		return SqliteFailure(db, code, "reading the values", why);
	return Outcome::Ready;
}

// A failed write at open: a file that says of itself that it is read-only (a write version this
// store does not know) is bad content, the rest is the system's.
Outcome WriteFailure(sqlite3* db, int code, const char* step, Why& why)
{
	const Outcome outcome = SqliteFailure(db, code, step, why);
	if(code == SQLITE_READONLY)
	{
		why.reason = std::string(step) + ": the file marks itself read-only";
		return Outcome::Damaged;
	}
	return outcome;
}

// Open the file, check it, read its rows and prove that it takes a write. Ready and Unwritable leave
// db open with the rows read; anything else leaves it closed.
Outcome TryOpen(const std::filesystem::path& file, Db& db, Rows& rows, Why& why)
{
	db.reset();
	rows.clear();
	// An empty file where a save was is a save lost (a failed copy, a file system that lost its
	// blocks); SQLite would take it for a new database and drop a -wal beside it.
	struct stat found {};
	const bool existed = ::stat(file.c_str(), &found) == 0;
	const bool foundEmpty = existed && S_ISREG(found.st_mode) && found.st_size == 0;
	const bool walBeside = ::access(WithSuffix(file, "-wal").c_str(), F_OK) == 0;
	// A log left without its file would be replayed into the new one: that one is checked as found.
	const bool fresh = !existed && !walBeside;
	OpenFile created = CreateFile(file, existed ? &found : nullptr, walBeside, why);
	if(created.fd < 0)
		return Outcome::Failed;
	if(foundEmpty)
	{
		why.reason = "checking: the file is empty";
		return Outcome::Damaged;
	}
	if(!fresh && HasForeignHeader(created.fd, walBeside))
	{
		why.reason = "checking: file is not a database";
		return Outcome::Damaged;
	}

	// A new file gets the new save's bytes, table and all.
	const bool imaged = fresh && !FreshImage().empty();
	if(imaged && !WriteFreshImage(created.fd, why))
		return Outcome::Failed;
	// Closed before SQLite opens the file: closing any descriptor of a file drops the process's locks on it.
	created.Close();

	sqlite3* raw = nullptr;
	int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
	db.reset(raw);
	if(code != SQLITE_OK)
	{
		Outcome outcome = SqliteFailure(db.get(), code, "opening", why);
		db.reset();
		return outcome;
	}
	sqlite3_extended_result_codes(db.get(), 1);
	sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
	// The file comes from outside: nothing in its schema may run functions or write the schema.
	sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
	sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

	auto stop = [&](Outcome outcome)
	{
		db.reset();
		rows.clear();
		return outcome;
	};

	// A file made just now has nothing to check (a new game, or the one after a damaged save).
	bool empty = fresh && !imaged;
	Outcome outcome = Outcome::Ready;
	if(!fresh)
	{
		// The checks only read, so a damaged file is set aside exactly as it was found.
		Query check = PrepareQuery(db.get(), "PRAGMA integrity_check", code);
		if(code != SQLITE_OK)
			return stop(SqliteFailure(db.get(), code, "checking", why));
		code = sqlite3_step(check.get());
		if(code != SQLITE_ROW)
			return stop(SqliteFailure(db.get(), code, "checking", why));
		const std::string verdict = ColumnText(check.get(), 0);
		if(verdict != "ok")
		{
			why.reason = "integrity check: " + verdict;
			return stop(Outcome::Damaged);
		}
		check.reset();

		outcome = CheckSchema(db.get(), empty, why);
		if(outcome == Outcome::Ready && !empty)
			outcome = LoadRows(db.get(), rows, why);
		if(outcome != Outcome::Ready)
			return stop(outcome);
	}

	Query mode = PrepareQuery(db.get(), "PRAGMA journal_mode=WAL", code);
	if(code == SQLITE_OK)
		code = sqlite3_step(mode.get());
	if(code != SQLITE_ROW)
		return stop(WriteFailure(db.get(), code, "setting the journal", why));
	const std::string journal = ColumnText(mode.get(), 0);
	mode.reset();
	// Without WAL (a file system with no shared memory) a commit is still one atomic transaction.
	if(journal != "wal")
		Log::Line("Prefs: " + file.string() + " cannot use WAL, keeping journal mode " + journal);
	else
	{
		// The log file stays when the game closes, at the size it reached, so that the commits of the
		// next launch write into it instead of growing it again (which costs the file system a sync of
		// its own on every commit).
		int persist = 1;
		sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
	}
	if((code = Exec(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK)
		return stop(SqliteFailure(db.get(), code, "setting synchronous", why));

	// Prove now, not at the first frame, that the file takes a write: one transaction that rewrites
	// the header's user version with its own value (and creates the table of a new file).
	// A new save's version is the one in the bytes just written (offset 60 of the header, big-endian).
	int version = 0;
	if(imaged)
	{
		const std::string& image = FreshImage();
		for(int at = 60; at < 64; ++at)
			version = static_cast<int>((static_cast<unsigned>(version) << 8) | static_cast<unsigned char>(image[at]));
	}
	else
	{
		Query read = PrepareQuery(db.get(), "PRAGMA user_version", code);
		if(code == SQLITE_OK && (code = sqlite3_step(read.get())) == SQLITE_ROW)
			version = sqlite3_column_int(read.get(), 0);
	}
	const std::string rewrite = "PRAGMA user_version=" + std::to_string(version);
	const char* step = "writing";
	code = Exec(db.get(), "BEGIN IMMEDIATE");
	if(code == SQLITE_OK && empty)
	{
		step = "creating the table";
		code = Exec(db.get(), kCreateTable);
	}
	if(code == SQLITE_OK)
		code = Exec(db.get(), rewrite.c_str());
	if(code == SQLITE_OK)
		code = Exec(db.get(), "COMMIT");
	if(code != SQLITE_OK)
	{
		if(!sqlite3_get_autocommit(db.get()))
			Exec(db.get(), "ROLLBACK");
		outcome = WriteFailure(db.get(), code, step, why);
		// A new file without its table cannot be played on and written later.
		if(outcome == Outcome::Failed && !empty)
			outcome = Outcome::Unwritable;
		if(outcome != Outcome::Unwritable)
			return stop(outcome);
	}
	// From here on a lock held elsewhere fails a commit at once, and the frame retries next time.
	sqlite3_busy_timeout(db.get(), 0);
	return outcome;
}

// Rename the file (and its -wal and -shm) to <name>.damaged-<YYYYmmdd-HHMMSS>, never over an
// existing file. Empty on failure, with the reason.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, Why& why)
{
	char stamp[32] = {};
	const std::time_t now = std::time(nullptr);
	std::tm local {};
	localtime_r(&now, &local);
	std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);

	auto taken = [](const std::filesystem::path& path)
	{
		std::error_code error;
		return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
	};
	std::filesystem::path target;
	for(int attempt = 1; ; ++attempt)
	{
		if(attempt > 100)
		{
			why.reason = "no free name beside it";
			return std::nullopt;
		}
		target = WithSuffix(file, ".damaged-");
		target += stamp;
		if(attempt > 1)
			target += "-" + std::to_string(attempt);
		if(!taken(target) && !taken(WithSuffix(target, "-wal")) && !taken(WithSuffix(target, "-shm")))
			break;
	}

	// The -wal goes first: left behind, it would be replayed into the fresh file.
	std::error_code error;
	for(const char* suffix : {"-wal", "-shm"})
	{
		const std::filesystem::path side = WithSuffix(file, suffix);
		if(!taken(side))
			continue;
		std::filesystem::rename(side, WithSuffix(target, suffix), error);
		if(error)
		{
			why.reason = "cannot rename " + side.string() + ": " + error.message();
			why.problem = ProblemOf(0, error.value());
			return std::nullopt;
		}
	}
	std::filesystem::rename(file, target, error);
	if(error)
	{
		why.reason = "cannot rename " + file.string() + ": " + error.message();
		why.problem = ProblemOf(0, error.value());
		return std::nullopt;
	}
	return target;
}

// A path as a file: URI (the characters a URI gives a meaning escaped).
std::string FileUri(const std::filesystem::path& file)
{
	static const char* const hex = "0123456789ABCDEF";
	std::string uri = "file:";
	for(const unsigned char c : std::filesystem::absolute(file).string())
		if(c == '?' || c == '#' || c == '%' || c < 0x21 || c >= 0x7f)
			uri += {'%', hex[c >> 4], hex[c & 15]};
		else
			uri += static_cast<char>(c);
	return uri;
}

// Read a save through a connection that writes nothing, not even its side files: checked and read as
// TryOpen does. `immutable` also leaves out the -wal, for a disk where its shared memory cannot be made.
Outcome ReadOnly(const std::filesystem::path& file, bool immutable, Rows& rows, Why& why)
{
	rows.clear();
	const std::string uri = FileUri(file) + (immutable ? "?immutable=1" : "?mode=ro");
	sqlite3* raw = nullptr;
	int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
	Db db(raw);
	if(code != SQLITE_OK)
		return SqliteFailure(db.get(), code, "opening to read", why);
	sqlite3_extended_result_codes(db.get(), 1);
	sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
	sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
	Query check = PrepareQuery(db.get(), "PRAGMA integrity_check", code);
	if(code == SQLITE_OK)
		code = sqlite3_step(check.get());
	if(code != SQLITE_ROW)
		return SqliteFailure(db.get(), code, "checking", why);
	if(ColumnText(check.get(), 0) != "ok")
	{
		why.reason = "integrity check: " + ColumnText(check.get(), 0);
		return Outcome::Damaged;
	}
	check.reset();
	bool fresh = false;
	Outcome outcome = CheckSchema(db.get(), fresh, why);
	if(outcome == Outcome::Ready && !fresh)
		outcome = LoadRows(db.get(), rows, why);
	if(outcome != Outcome::Ready)
		rows.clear();
	return outcome;
}

}  // namespace

void SqlitePrefsBackend::SetUpLibrary()
{
	static const bool done = []
	{
		// Page buffers from one pool instead of an allocation for each connection's cache (a store
		// touches a few dozen pages), and no count of SQLite's memory, which nothing here reads and
		// which takes a lock at every allocation. SQLite takes either only before its first use.
		int header = 0;
		if(sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) == SQLITE_OK)
		{
			const int slot = (4096 + header + 7) & ~7;
			// Never freed: SQLite holds it until the program ends.
			auto* pool = new unsigned char[static_cast<std::size_t>(slot) * kPooledPages];
			if(sqlite3_config(SQLITE_CONFIG_PAGECACHE, pool, slot, kPooledPages) != SQLITE_OK)
				delete[] pool;
		}
		sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
		return true;
	}();
	(void)done;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& file,
	Prefs::OpenResult& result, Prefs::Health& unusable)
{
	SetUpLibrary();
	result = {};
	unusable = {};
	const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
	auto failed = [&](const Why& why)
	{
		result.ok = false;
		result.message = "The save file could not be opened (" + why.reason + "); progress will not be saved.";
		unusable.problem = why.problem;
		unusable.folder = folder;
		unusable.detail = why.reason;
		Log::Line("Prefs: cannot use the save file " + file.string() + ": " + why.reason
			+ "; this run plays on without saving");
		return nullptr;
	};

	if(file.has_parent_path())
	{
		std::error_code error;
		std::filesystem::create_directories(file.parent_path(), error);
		if(error)
			return failed({"cannot create the folder " + file.parent_path().string() + ": " + error.message(),
				ProblemOf(0, error.value())});
	}

	Db db;
	Rows rows;
	Why why;
	Outcome outcome = TryOpen(file, db, rows, why);
	if(outcome == Outcome::Damaged)
	{
		Why move;
		const std::optional<std::filesystem::path> target = MoveAside(file, move);
		if(!target)
		{
			move.reason = "it is damaged (" + why.reason + ") and could not be set aside: " + move.reason;
			return failed(move);
		}
		Log::Line("Prefs: the save file " + file.string() + " was damaged (" + why.reason + ") and was moved to "
			+ target->string());
		result.movedAside = *target;
		result.message = "The save file was damaged and has been set aside as " + target->filename().string()
			+ "; a new game starts.";
		why = {};
		outcome = TryOpen(file, db, rows, why);
	}
	if(outcome != Outcome::Ready && outcome != Outcome::Unwritable)
		return failed(why);

	std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(file, db.release()));
	if(!backend->Prepare())
		return failed({std::string("preparing: ") + sqlite3_errmsg(backend->_db), Prefs::Problem::Other});
	for(auto& [key, value] : rows)
		backend->Load(std::move(key), std::move(value));
	// Checkpoints run off the frame: the commit only asks for one, the worker makes it.
	backend->_checkpointer = std::make_unique<WalCheckpointer>(file);
	sqlite3_wal_hook(backend->_db, &SqlitePrefsBackend::WalCommitted, backend.get());
	if(outcome == Outcome::Unwritable)
	{
		// Played on: every frame tries again, and the player hears of it and of its end.
		backend->Fail(why.reason, why.problem);
		if(result.message.empty())
			result.message = "The save file cannot be written for now (" + why.reason + "); the game keeps trying.";
	}
	return backend;
}

std::optional<std::unordered_map<std::string, PrefsValue>> SqlitePrefsBackend::ReadSaved(
	const std::filesystem::path& file, std::string& reason)
{
	SetUpLibrary();
	std::error_code error;
	if(!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0 || error)
		return std::nullopt;
	if(HasForeignHeader(file))
	{
		reason = "the file is not a database";
		return std::nullopt;
	}
	Rows rows;
	Why why;
	Outcome outcome = ReadOnly(file, false, rows, why);
	// Reading a -wal needs its shared memory; where none can be made, the file alone is read.
	if(outcome == Outcome::Failed)
	{
		why = {};
		outcome = ReadOnly(file, true, rows, why);
	}
	if(outcome != Outcome::Ready)
	{
		reason = why.reason;
		return std::nullopt;
	}
	std::unordered_map<std::string, PrefsValue> values;
	for(auto& [key, value] : rows)
		values.emplace(std::move(key), std::move(value));
	return values;
}

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, sqlite3* db)
	: _file(std::move(file)), _db(db)
{
	_health.folder = _file.has_parent_path() ? _file.parent_path() : std::filesystem::path(".");
}

int SqlitePrefsBackend::WalCommitted(void* self, sqlite3*, const char*, int pages)
{
	auto* store = static_cast<SqlitePrefsBackend*>(self);
	// A log that was copied back in full starts again from its beginning.
	store->_lastCommitPages = pages >= store->_walPages ? pages - store->_walPages : pages;
	store->_walPages = pages;
	if(pages >= kCheckpointPages)
		store->_checkpointer->Request();
	return SQLITE_OK;
}

Prefs::CommitStats SqlitePrefsBackend::Stats() const
{
	return {_lastCommitPages, _checkpointer ? _checkpointer->Done() : 0};
}

SqlitePrefsBackend::~SqlitePrefsBackend()
{
	// The worker's connection goes first, so that the game's is the last one and closes the file.
	_checkpointer.reset();
	// Statements first: SQLite will not close a connection that still has them.
	_begin.reset();
	_commit.reset();
	_rollback.reset();
	_upsert.reset();
	_delete.reset();
	_deleteAll.reset();
	sqlite3_close(_db);
}

void SqlitePrefsBackend::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
	sqlite3_finalize(statement);
}

bool SqlitePrefsBackend::Prepare()
{
	auto prepare = [this](Statement& statement, const char* sql)
	{
		sqlite3_stmt* raw = nullptr;
		const int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
		statement.reset(raw);
		return code == SQLITE_OK;
	};
	return prepare(_begin, "BEGIN IMMEDIATE")
		&& prepare(_commit, "COMMIT")
		&& prepare(_rollback, "ROLLBACK")
		&& prepare(_upsert, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
			"ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
}

bool SqlitePrefsBackend::Write(const Frame& frame)
{
	std::string error;
	Prefs::Problem problem = Prefs::Problem::Other;
	// Step one statement to its end; false (with the error kept) when it fails.
	auto run = [&](sqlite3_stmt* statement)
	{
		const int code = sqlite3_step(statement);
		const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
		if(!done)
		{
			error = sqlite3_errmsg(_db);
			problem = ProblemOf(code, sqlite3_system_errno(_db));
		}
		sqlite3_reset(statement);
		return done;
	};
	auto bound = [&](int code)
	{
		if(code != SQLITE_OK)
			error = sqlite3_errstr(code);
		return code == SQLITE_OK;
	};
	auto bindKey = [&](sqlite3_stmt* statement, const std::string& key)
	{
		return bound(sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
	};
	auto bindValue = [&](const PrefsValue& value)
	{
		sqlite3_stmt* statement = _upsert.get();
		if(!bound(sqlite3_bind_int(statement, 2, static_cast<int>(value.index()))))
			return false;
		if(const int* number = std::get_if<int>(&value))
			return bound(sqlite3_bind_int(statement, 3, *number));
		if(const float* number = std::get_if<float>(&value))
			return bound(sqlite3_bind_double(statement, 3, static_cast<double>(*number)));
		const std::string& text = std::get<std::string>(value);
		return bound(sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
	};

	// The deletes are rare (a key removed, the progress started again): each is made the first time a
	// frame needs it, so that a store that is only read or only set makes neither.
	auto prepared = [&](Statement& statement, const char* sql)
	{
		if(!statement)
		{
			sqlite3_stmt* raw = nullptr;
			const int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
			statement.reset(raw);
			if(code != SQLITE_OK)
			{
				error = sqlite3_errmsg(_db);
				problem = ProblemOf(code, sqlite3_system_errno(_db));
			}
		}
		return statement.get();
	};

	bool ok = run(_begin.get());
	if(ok && frame.cleared)
	{
		sqlite3_stmt* clear = prepared(_deleteAll, "DELETE FROM prefs");
		ok = clear && run(clear);
	}
	for(const Change& change : frame.changes)
	{
		if(!ok)
			break;
		if(change.value)
			ok = bindKey(_upsert.get(), *change.key) && bindValue(*change.value) && run(_upsert.get());
		else
		{
			sqlite3_stmt* remove = prepared(_delete, "DELETE FROM prefs WHERE key = ?1");
			ok = remove && bindKey(remove, *change.key) && run(remove);
		}
	}
	if(ok)
		ok = run(_commit.get());
	// The bound texts belong to the table, which changes after this call.
	sqlite3_clear_bindings(_upsert.get());
	if(_delete)
		sqlite3_clear_bindings(_delete.get());

	if(!ok)
	{
		if(!sqlite3_get_autocommit(_db))
		{
			const std::string failure = error;
			run(_rollback.get());
			error = failure;
		}
		Fail(error, problem);
		return false;
	}
	if(_health.problem != Prefs::Problem::None)
		Log::Line("Prefs: saving to " + _file.string() + " works again");
	_health.problem = Prefs::Problem::None;
	_health.detail.clear();
	return true;
}

void SqlitePrefsBackend::Fail(const std::string& what, Prefs::Problem problem)
{
	if(_health.problem == Prefs::Problem::None)
		Log::Line("Prefs: could not save the frame to " + _file.string() + " (" + what
			+ "); the changes stay pending and are retried next frame");
	_health.problem = problem;
	_health.detail = what;
}

}  // namespace platform
