#include "platform/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace platform {

WalCheckpointer::WalCheckpointer(std::filesystem::path file)
	: _file(std::move(file))
{
}

WalCheckpointer::~WalCheckpointer()
{
	{
		std::lock_guard lock(_mutex);
		_stop = true;
	}
	_wake.notify_one();
	if(_thread.joinable())
		_thread.join();
}

void WalCheckpointer::Request()
{
	{
		std::lock_guard lock(_mutex);
		_wanted = true;
		if(!_thread.joinable())
			_thread = std::thread(&WalCheckpointer::Run, this);
	}
	_wake.notify_one();
}

void WalCheckpointer::Run()
{
	sqlite3* db = nullptr;
	if(sqlite3_open_v2(_file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
	{
		sqlite3_close(db);
		return;
	}
	sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
	sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
	std::unique_lock lock(_mutex);
	while(true)
	{
		_wake.wait(lock, [this] { return _wanted || _stop; });
		if(_stop)
			break;
		_wanted = false;
		lock.unlock();
		// Passive: it copies what no reader still needs and never waits for the game's connection.
		// A log copied in full is written from its start again by the next commit, so it stops growing.
		sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
		++_done;
		lock.lock();
	}
	lock.unlock();
	sqlite3_close(db);
}

}  // namespace platform
