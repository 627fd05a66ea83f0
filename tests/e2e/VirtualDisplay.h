#pragma once

#include "support/Env.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test {

// Where the window tests keep their screenshots: e2e/artifacts beside the test binary.
inline std::filesystem::path Artifacts()
{
	std::error_code error;
	std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "e2e" / "artifacts";
	std::filesystem::create_directories(dir, error);
	return dir;
}

// A virtual X display for the window tests: Xvfb started on a free display number (it picks one itself
// and tells us through a pipe), DISPLAY set to it with Mesa's software renderer and a silent sound
// driver, and everything put back at the end. Ready() is false when Xvfb is not installed (Missing(),
// where the tests skip) or fails to start (where they fail).
class VirtualDisplay {
public:
	VirtualDisplay()
	{
		const std::string xvfb = FindProgram("Xvfb");
		if (xvfb.empty())
		{
			_why = "Xvfb is not installed";
			_missing = true;
			return;
		}
		int fds[2];
		if (pipe(fds) != 0)
		{
			_why = "no pipe";
			return;
		}
		const std::string writeFd = std::to_string(fds[1]);
		const char* argv[] = {xvfb.c_str(), "-displayfd", writeFd.c_str(), "-screen", "0", "1280x1280x24",
			"-nolisten", "tcp", "-noreset", nullptr};
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addclose(&actions, fds[0]);
		posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
		posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
		const int spawned = posix_spawn(&_pid, xvfb.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
		posix_spawn_file_actions_destroy(&actions);
		close(fds[1]);
		if (spawned != 0)
		{
			close(fds[0]);
			_pid = -1;
			_why = "cannot start Xvfb";
			return;
		}
		// Xvfb writes the display number and a newline once it accepts clients.
		std::string number;
		char c = 0;
		while (read(fds[0], &c, 1) == 1 && c != '\n')
			number += c;
		close(fds[0]);
		if (number.empty())
		{
			_why = "Xvfb did not start";
			Stop();
			return;
		}
		_env.Set("DISPLAY", ":" + number);
		_env.Set("LIBGL_ALWAYS_SOFTWARE", "1");
		_env.Set("SDL_AUDIODRIVER", "dummy");
		_env.Set("SDL_VIDEODRIVER", "x11");
		_ready = true;
	}
	~VirtualDisplay() { Stop(); }
	VirtualDisplay(const VirtualDisplay&) = delete;
	VirtualDisplay& operator=(const VirtualDisplay&) = delete;

	bool Ready() const { return _ready; }
	bool Missing() const { return _missing; }
	const std::string& WhyNot() const { return _why; }

private:
	static std::string FindProgram(std::string_view name)
	{
		const char* path = std::getenv("PATH");
		std::stringstream dirs(path ? path : "/usr/bin:/bin");
		std::string dir;
		while (std::getline(dirs, dir, ':'))
		{
			const std::filesystem::path candidate = std::filesystem::path(dir) / name;
			if (access(candidate.c_str(), X_OK) == 0)
				return candidate.string();
		}
		return {};
	}

	void Stop()
	{
		if (_pid <= 0)
			return;
		kill(_pid, SIGTERM);
		int status = 0;
		while (waitpid(_pid, &status, 0) < 0 && errno == EINTR)
		{
		}
		_pid = -1;
	}

	ScopedEnv _env;
	pid_t _pid = -1;
	bool _ready = false;
	bool _missing = false;
	std::string _why;
};

}  // namespace test
