/*
 * Answers questions about the device from environment variables, the file system and a few
 * process-wide statics that the setters overwrite. The data folder is worked out on first request
 * and then remembered, so a folder set beforehand wins over the environment, while the content
 * folder is looked up anew on each call. Web addresses go to the installed opener if there is one,
 * else to a child process.
 */
#include "platform/device/Device.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

#include "platform/log/Log.h"
#include "BuildPaths.h"

extern char** environ;

namespace platform {

std::filesystem::path Device::_dataDir;
int Device::_width = 720;
int Device::_height = 1280;
std::function<bool(const std::string&)> Device::_urlOpener;
int Device::_quality = 2;

// Keeps what stands before the territory, encoding or modifier, in lower case: "pt_BR.UTF-8" gives
// "pt".
std::string Device::SystemLanguageCode()
{
	for(const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
	{
		const char* value = std::getenv(name);
		if(!value || !*value)
			continue;
		std::string text = value;
		// LANGUAGE is a priority list "pt_BR:pt:en"; the first entry is the user's choice.
		text = text.substr(0, text.find(':'));
		// A LANGUAGE that begins with a colon has an empty first entry, so the next variable is
		// tried.
		if(text.empty() || text == "C" || text == "POSIX" || text.rfind("C.", 0) == 0)
			continue;
		std::string code;
		for(char c : text)
		{
			if(c == '_' || c == '.' || c == '@' || c == '-')
				break;
			code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
		}
		if(!code.empty())
			return code;
	}
	return "en";
}

std::filesystem::path Device::DataDir()
{
	if(_dataDir.empty())
	{
		// A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is tried next.
		const char* xdg = std::getenv("XDG_DATA_HOME");
		const char* home = std::getenv("HOME");
		if(xdg && *xdg && std::filesystem::path(xdg).is_absolute())
			_dataDir = std::filesystem::path(xdg) / "director";
		else if(home && *home)
			_dataDir = std::filesystem::path(home) / ".local" / "share" / "director";
		else
			_dataDir = std::filesystem::current_path() / "director-data";
	}
	// Checked on every call, so a folder removed while the program runs is made again. Errors do
	// not throw: the path is returned even when the folder could not be made.
	std::error_code error;
	if(!std::filesystem::exists(_dataDir, error))
	{
		std::filesystem::create_directories(_dataDir, error);
		if(!error)
			::chmod(_dataDir.c_str(), 0700);
	}
	return _dataDir;
}

// An empty path makes the next DataDir() work the folder out again.
void Device::SetDataDir(const std::filesystem::path& dir)
{
	_dataDir = dir;
}

std::filesystem::path Device::ContentDir()
{
	std::error_code error;
	const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
	if(!error)
	{
		// Two steps up from the program: /usr/bin/x gives /usr/share/director/content.
		const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "director" / "content";
		if(std::filesystem::is_directory(installed / "data", error))
			return installed;
	}
	return DIRECTOR_CONTENT_DIR;
}

int Device::ScreenWidth()
{
	return _width;
}

int Device::ScreenHeight()
{
	return _height;
}

void Device::SetScreenSize(int width, int height)
{
	_width = width;
	_height = height;
}

int Device::QualityLevel()
{
	return _quality;
}

void Device::SetQualityLevel(int level)
{
	// Clamped, not refused: -1 gives 0 and 9 gives 4.
	if(level < 0)
		level = 0;
	if(level >= QualityLevelCount())
		level = QualityLevelCount() - 1;
	_quality = level;
}

bool Device::OpenUrl(const std::string& url)
{
	// Tested before the opener is called, so a test's opener sees only addresses that pass. The
	// match is case-sensitive.
	if(url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
	{
		Log::Line("Refused to open a non-web address: " + url);
		return false;
	}
	if(_urlOpener)
		return _urlOpener(url);
	// posix_spawnp passes the address as one argument: nothing in it is read by a shell.
	const char* argv[] = {"xdg-open", url.c_str(), nullptr};
	pid_t pid = 0;
	if(posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
	{
		Log::Line("Could not start the browser for " + url);
		return false;
	}
	// The opener may take a moment to hand over to the browser: it is reaped off the frame.
	std::thread([pid] {
		// Without this wait the ended child would stay a zombie while the game runs.
		int status = 0;
		waitpid(pid, &status, 0);
	}).detach();
	return true;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener)
{
	_urlOpener = std::move(opener);
}

}  // namespace platform
