#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform {

// Copies the save's write-ahead log back into the database file on a worker thread of its own, with a
// connection of its own, so that no frame's commit ever waits for a checkpoint. The store asks for one
// when its log has grown long; the worker starts with the first request.
class WalCheckpointer {
public:
	explicit WalCheckpointer(std::filesystem::path file);
	~WalCheckpointer();
	WalCheckpointer(const WalCheckpointer&) = delete;
	WalCheckpointer& operator=(const WalCheckpointer&) = delete;

	// Ask for a checkpoint; returns at once.
	void Request();
	// Checkpoints run so far (for tests and benchmarks).
	int Done() const { return _done.load(); }

private:
	void Run();

	std::filesystem::path _file;
	std::thread _thread;
	std::mutex _mutex;
	std::condition_variable _wake;
	bool _wanted = false;
	bool _stop = false;
	std::atomic<int> _done{0};
};

}  // namespace platform
