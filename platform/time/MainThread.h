#pragma once

#include <functional>

namespace platform {

// Hands work from worker threads (HTTP, TCP) to the main thread: Post() may be called from any thread,
// the frame loop runs what was posted once a frame, before the scheduler, in the order posted.
class MainThread {
public:
	static void Post(std::function<void()> call);
	// Runs what was posted so far; calls posted while it runs wait for the next frame.
	static void RunPosted();
	static int PendingCount();
	// Drops what is waiting (a test's clean start).
	static void Clear();
};

}  // namespace platform
