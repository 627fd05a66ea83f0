#include "platform/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// The open log file, -1 when there is none.
int logFile = -1;
std::filesystem::path logPath;
// Lines for the file not yet written.
std::string pending;
#ifdef DIRECTOR_DEBUG_BUILD
bool echo = true;
#else
bool echo = false;
#endif

// Write all of the bytes, across short writes and interruptions; async-signal-safe.
void WriteAll(int fd, const char* data, std::size_t size)
{
	while(size > 0)
	{
		const ssize_t written = ::write(fd, data, size);
		if(written < 0)
		{
			if(errno == EINTR)
				continue;
			return;
		}
		data += written;
		size -= static_cast<std::size_t>(written);
	}
}

std::terminate_handler previousTerminate = nullptr;
// The handlers of the crash signals before ours: (signal, action).
std::pair<int, struct sigaction> previousCrashActions[5];
}  // namespace

std::mutex Log::_mutex;
std::vector<std::vector<std::string>*> Log::_captures;

namespace {
// What is kept goes out when the program ends normally (defined after the lock it takes, so that it
// is destroyed before it).
struct FlushAtExit
{
	~FlushAtExit() { Log::Flush(); }
} flushAtExit;
}  // namespace

void Log::Line(std::string_view text)
{
	std::lock_guard lock(_mutex);
	if(logFile >= 0)
	{
		pending.append(text);
		pending.push_back('\n');
	}
	if(echo)
		std::cout << text << '\n';
	for(auto* capture : _captures)
		capture->emplace_back(text);
}

void Log::Flush()
{
	std::lock_guard lock(_mutex);
	FlushLocked();
}

void Log::FlushLocked()
{
	if(logFile >= 0 && !pending.empty())
	{
		WriteAll(logFile, pending.data(), pending.size());
		pending.clear();
	}
	if(echo)
		std::cout.flush();
}

void Log::OpenFile(const std::filesystem::path& file)
{
	std::lock_guard lock(_mutex);
	FlushLocked();
	if(logFile >= 0)
		::close(logFile);
	// Owner-only, like the save: the log holds the player's seeds and paths. A log left by an older
	// build is tightened too.
	logFile = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
	if(logFile >= 0)
	{
		struct stat info {};
		if(::fstat(logFile, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0777) != 0600)
			::fchmod(logFile, 0600);
	}
	logPath = logFile >= 0 ? file : std::filesystem::path();
}

void Log::CloseFile()
{
	std::lock_guard lock(_mutex);
	FlushLocked();
	if(logFile >= 0)
		::close(logFile);
	logFile = -1;
	logPath.clear();
}

void Log::SetEcho(bool toStdout)
{
	std::lock_guard lock(_mutex);
	if(echo)
		std::cout.flush();
	echo = toStdout;
}

std::filesystem::path Log::FilePath()
{
	std::lock_guard lock(_mutex);
	return logPath;
}

void Log::CrashSignal(int signal)
{
	// No lock: the crash may have come while a line was being kept. What is there is written as it is,
	// once: the file is let go, so that nothing that runs on the way out writes the lines again.
	const int fd = logFile;
	logFile = -1;
	if(fd >= 0 && !pending.empty())
		WriteAll(fd, pending.data(), pending.size());
	// Whoever handled the signal before (the default, or a sanitizer's report) takes it from here.
	for(auto& [number, action] : previousCrashActions)
		if(number == signal)
			sigaction(signal, &action, nullptr);
	std::raise(signal);
}

void Log::FlushOnCrash()
{
	static bool installed = false;
	if(installed)
		return;
	installed = true;
	int slot = 0;
	for(const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
	{
		struct sigaction action {};
		action.sa_handler = &Log::CrashSignal;
		sigemptyset(&action.sa_mask);
		previousCrashActions[slot].first = signal;
		sigaction(signal, &action, &previousCrashActions[slot].second);
		++slot;
	}
	previousTerminate = std::set_terminate([] {
		Log::Flush();
		if(previousTerminate)
			previousTerminate();
		std::abort();
	});
}

LogCapture::LogCapture()
{
	std::lock_guard lock(Log::_mutex);
	Log::_captures.push_back(&_lines);
}

LogCapture::~LogCapture()
{
	std::lock_guard lock(Log::_mutex);
	std::erase(Log::_captures, &_lines);
}

bool LogCapture::Contains(std::string_view text) const
{
	return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const
{
	return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
		[&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace platform
