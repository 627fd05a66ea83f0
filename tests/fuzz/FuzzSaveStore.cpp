// The save file: the input is the whole save.db the game finds on start. Opening it must either load
// it or set it aside untouched and start afresh; in both cases the store must then save and read back
// a value, and a second start must find the file whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefsBackend.h"

using platform::Prefs;

namespace {

// Empties the folder (the save, its side files and what was set aside).
void Clear(const std::filesystem::path& folder)
{
	std::error_code error;
	for(const auto& entry : std::filesystem::directory_iterator(folder, error))
		std::filesystem::remove_all(entry.path(), error);
}

// Removes a file and its side files by name: cheaper than listing the folder for every input. A
// -shm file is only made where the WAL index is shared through one.
void RemoveWithSideFiles(const std::filesystem::path& file, bool shm)
{
	const std::string name = file.string();
	::unlink(name.c_str());
	::unlink((name + "-wal").c_str());
	if(shm)
		::unlink((name + "-shm").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	platform::Log::SetEcho(false);
	// The store's files are read and written by SQLite's own unix VFS as in the game, in its variant
	// for a file that no other program opens: the WAL index lives in this process's memory instead
	// of a mapped -shm file, and the file lock is taken once instead of at every transaction. Above
	// the VFS every step is the game's; the locks and the -shm file matter only with another program.
	static const bool privateFiles = []
	{
		platform::SqlitePrefsBackend::SetUpLibrary();
		sqlite3_vfs* vfs = sqlite3_vfs_find("unix-excl");
		return vfs && sqlite3_vfs_register(vfs, 1) == SQLITE_OK;
	}();
	// One folder for the whole session: making and removing one per input costs more than the input.
	static fuzz::ScratchFolder folder;
	// A fresh store after a damaged file is the same for every input: reopening it once proves it.
	static bool freshReopened = false;
	// Each input removes what it made; now and then the whole folder is emptied in case of more.
	static unsigned inputs = 0;
	if(inputs++ % 1024 == 0)
		Clear(folder.Path());
	static const auto file = folder.Path() / "save.db";
	const std::string bytes(reinterpret_cast<const char*>(data), size);
	fuzz::WriteFile(file, bytes);

	const Prefs::OpenResult opened = Prefs::Open(file);
	struct Cleanup {
		std::optional<std::filesystem::path> aside;
		~Cleanup()
		{
			RemoveWithSideFiles(file, !privateFiles);
			if(aside)
				RemoveWithSideFiles(*aside, !privateFiles);
		}
	} cleanup {opened.movedAside};
	if(!opened.ok)
		fuzz::Fail("the save file could not be used: " + opened.message);
	// A damaged save is kept exactly as it was found.
	if(opened.movedAside && fuzz::ReadFile(*opened.movedAside) != bytes)
		fuzz::Fail("the damaged save was changed on its way aside");

	// Whatever was loaded can be listed and read with every type.
	for(const auto& [key, value] : Prefs::Dump())
	{
		(void)Prefs::GetInt(key);
		(void)Prefs::GetFloat(key);
		(void)Prefs::GetString(key);
	}
	Prefs::SetInt("FuzzProbe", 7);
	Prefs::SetString("FuzzText", std::string("a\0b", 3));
	Prefs::Commit();
	if(Prefs::SaveHealth().problem != Prefs::Problem::None)
		fuzz::Fail("the store could not save a frame: " + Prefs::SaveHealth().detail);
	Prefs::Close();

	if(opened.movedAside && freshReopened)
		return 0;
	freshReopened = freshReopened || opened.movedAside.has_value();
	const Prefs::OpenResult reopened = Prefs::Open(file);
	if(!reopened.ok || reopened.movedAside)
		fuzz::Fail("the store's own file did not open again: " + reopened.message);
	if(Prefs::GetInt("FuzzProbe") != 7 || Prefs::GetString("FuzzText") != std::string("a\0b", 3))
		fuzz::Fail("a committed value was lost");
	Prefs::Close();
	return 0;
}
