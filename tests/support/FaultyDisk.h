/*
 * Every file SQLite opens by default passes through a shim that refuses writes while the disk
 * counts as full and counts sleeps, leaving the rest to the real file system. Open lays a small
 * record in front of the real file's storage, and the method table built there unwraps that record
 * to reach the real file. The object is the shared state, found through pAppData for file system
 * calls and through the record for writes. It has to stay at one address from registration until
 * its destructor has run.
 */
#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace test {

// Makes SQLite's disk misbehave for as long as it lives: it becomes SQLite's default file system, a
// thin layer over the real one that fails writes as a full disk does when `full` is set, and counts
// the sleeps SQLite takes while it waits for a lock. Close every file opened through it before it goes.
class FaultyDisk {
public:
	// The copy keeps the real file system's entries wherever they are not replaced, so opening and
	// sleeping are the calls that differ at this level.
	FaultyDisk()
	{
		_real = sqlite3_vfs_find(nullptr);
		_vfs = *_real;
		_vfs.zName = "faulty-disk";
		// SQLite allocates this many bytes for each file, so the size must cover the shim's record
		// and the real file behind it. Anything smaller would let the real open write past the
		// end.
		_vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
		_vfs.pAppData = this;
		_vfs.xOpen = Open;
		_vfs.xSleep = Sleep;
		// The 1 makes it the default, so connections that name no file system come through here.
		sqlite3_vfs_register(&_vfs, 1);
	}
	~FaultyDisk()
	{
		sqlite3_vfs_unregister(&_vfs);
		// Registering the real one again with 1 puts it back as the default.
		sqlite3_vfs_register(_real, 1);
	}
	FaultyDisk(const FaultyDisk&) = delete;
	FaultyDisk& operator=(const FaultyDisk&) = delete;

	bool full = false;
	int sleeps = 0;

private:
	// `base` must stay first, because SQLite hands back a pointer to it that is cast to the whole
	// record.
	struct File {
		sqlite3_file base;
		FaultyDisk* disk;
		sqlite3_file* real;
	};

	static FaultyDisk& Of(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }
	static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

	static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
	{
		FaultyDisk& disk = Of(vfs);
		auto* shim = reinterpret_cast<File*>(file);
		shim->disk = &disk;
		// The real file starts right after the record, in the space added to szOsFile: with 8-byte
		// pointers, at byte 24.
		shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
		shim->base.pMethods = nullptr;
		// The real file system gets its own pointer, since pAppData in the copy now holds this
		// object.
		const int code = disk._real->xOpen(disk._real, name, shim->real, flags, outFlags);
		// The methods decide here, not the code: SQLite closes a file after a failed open if its
		// methods are set, and that close must reach the real file.
		if(shim->real->pMethods)
		{
			disk.BuildMethods(shim->real->pMethods);
			shim->base.pMethods = &disk._methods;
		}
		return code;
	}

	static int Sleep(sqlite3_vfs* vfs, int microseconds)
	{
		FaultyDisk& disk = Of(vfs);
		++disk.sleeps;
		return disk._real->xSleep(disk._real, microseconds);
	}

	void BuildMethods(const sqlite3_io_methods* real)
	{
		_realMethods = real;
		_methods = *real;
		// The forwarders capture nothing, as C function pointers require, so each finds its target
		// from the file it is given.
		_methods.xClose = [](sqlite3_file* file)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xClose(real);
		};
		_methods.xRead = [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xRead(real, buffer, amount, offset);
		};
		_methods.xWrite = [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
		{
			if(reinterpret_cast<File*>(file)->disk->full)
			{
				// The refusal comes before the real file is touched, so no part of the data is
				// written.
				errno = ENOSPC;
				return SQLITE_FULL;
			}
			sqlite3_file* real = Real(file);
			return real->pMethods->xWrite(real, buffer, amount, offset);
		};
		_methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xTruncate(real, size);
		};
		_methods.xSync = [](sqlite3_file* file, int flags)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xSync(real, flags);
		};
		_methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xFileSize(real, size);
		};
		_methods.xLock = [](sqlite3_file* file, int lock)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xLock(real, lock);
		};
		_methods.xUnlock = [](sqlite3_file* file, int lock)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xUnlock(real, lock);
		};
		_methods.xCheckReservedLock = [](sqlite3_file* file, int* out)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xCheckReservedLock(real, out);
		};
		_methods.xFileControl = [](sqlite3_file* file, int op, void* arg)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xFileControl(real, op, arg);
		};
		_methods.xSectorSize = [](sqlite3_file* file)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xSectorSize(real);
		};
		_methods.xDeviceCharacteristics = [](sqlite3_file* file)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xDeviceCharacteristics(real);
		};
		_methods.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** out)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xShmMap(real, page, size, extend, out);
		};
		_methods.xShmLock = [](sqlite3_file* file, int offset, int n, int flags)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xShmLock(real, offset, n, flags);
		};
		_methods.xShmBarrier = [](sqlite3_file* file)
		{
			sqlite3_file* real = Real(file);
			real->pMethods->xShmBarrier(real);
		};
		_methods.xShmUnmap = [](sqlite3_file* file, int deleteFlag)
		{
			sqlite3_file* real = Real(file);
			return real->pMethods->xShmUnmap(real, deleteFlag);
		};
		// Memory maps would read and write behind the layer's back.
		_methods.iVersion = 2;
		// Version 2 ends with the shared memory methods, so SQLite does not look for these two.
		_methods.xFetch = nullptr;
		_methods.xUnfetch = nullptr;
	}

	sqlite3_vfs* _real = nullptr;
	sqlite3_vfs _vfs {};
	const sqlite3_io_methods* _realMethods = nullptr;
	sqlite3_io_methods _methods {};
};

}  // namespace test
