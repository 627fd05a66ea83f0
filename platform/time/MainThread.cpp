/*
 * Passes calls between threads through one mutex-guarded list, which each MainThread function
 * locks before touching.
 */
#include "platform/time/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::mutex& QueueMutex()
{
	static std::mutex mutex;
	return mutex;
}

std::vector<std::function<void()>>& Queue()
{
	static std::vector<std::function<void()>> queue;
	return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> call)
{
	// An empty function would throw when it is called.
	if (!call)
		return;
	std::lock_guard lock(QueueMutex());
	Queue().push_back(std::move(call));
}

void MainThread::RunPosted()
{
	std::vector<std::function<void()>> due;
	{
		// Swapping keeps the lock short. The calls then run unlocked, so one that posts again does
		// not deadlock on the non-recursive mutex.
		std::lock_guard lock(QueueMutex());
		due.swap(Queue());
	}
	for (auto& call : due)
		call();
}

int MainThread::PendingCount()
{
	std::lock_guard lock(QueueMutex());
	return static_cast<int>(Queue().size());
}

void MainThread::Clear()
{
	std::lock_guard lock(QueueMutex());
	Queue().clear();
}

}  // namespace platform
