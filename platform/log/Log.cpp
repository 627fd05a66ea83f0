#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
std::ofstream logFile;
std::filesystem::path logPath;
#ifdef DIRECTOR_DEBUG_BUILD
bool echo = true;
#else
bool echo = false;
#endif
}  // namespace

std::mutex Log::_mutex;
std::vector<std::vector<std::string>*> Log::_captures;

void Log::Line(std::string_view text)
{
	std::lock_guard lock(_mutex);
	if(logFile.is_open())
	{
		logFile << text << '\n';
		logFile.flush();
	}
	if(echo)
		std::cout << text << std::endl;
	for(auto* capture : _captures)
		capture->emplace_back(text);
}

void Log::OpenFile(const std::filesystem::path& file)
{
	std::lock_guard lock(_mutex);
	logFile.close();
	// Owner-only, like the save: the log holds the player's seeds and paths. A log left by an older
	// build is tightened too.
	const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
	if(fd >= 0)
	{
		struct stat info {};
		if(::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0777) != 0600)
			::fchmod(fd, 0600);
		::close(fd);
	}
	logFile.open(file, std::ios::app);
	logPath = logFile.is_open() ? file : std::filesystem::path();
}

void Log::CloseFile()
{
	std::lock_guard lock(_mutex);
	logFile.close();
	logPath.clear();
}

void Log::SetEcho(bool toStdout)
{
	std::lock_guard lock(_mutex);
	echo = toStdout;
}

std::filesystem::path Log::FilePath()
{
	std::lock_guard lock(_mutex);
	return logPath;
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
