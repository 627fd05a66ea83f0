#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace test {

// A program started with its output (stdout and stderr) on a pipe, read line by line while it runs.
class GameProcess {
public:
	explicit GameProcess(const std::vector<std::string>& command)
	{
		int out[2];
		if(command.empty() || pipe(out) != 0)
			return;
		_pid = fork();
		if(_pid == 0)
		{
			dup2(out[1], STDOUT_FILENO);
			dup2(out[1], STDERR_FILENO);
			close(out[0]);
			close(out[1]);
			setenv("LANG", "C.UTF-8", 1);
			unsetenv("LC_ALL");
			unsetenv("LANGUAGE");
			std::vector<char*> argv;
			for(const std::string& word : command)
				argv.push_back(const_cast<char*>(word.c_str()));
			argv.push_back(nullptr);
			execvp(argv[0], argv.data());
			_exit(127);
		}
		close(out[1]);
		_out = fdopen(out[0], "r");
	}
	~GameProcess()
	{
		Kill();
		if(_out)
			fclose(_out);
	}
	GameProcess(const GameProcess&) = delete;
	GameProcess& operator=(const GameProcess&) = delete;

	pid_t Pid() const { return _pid; }

	// The next line; false at the end of the output.
	bool Line(std::string& line)
	{
		char buffer[8192];
		if(!_out || !fgets(buffer, sizeof buffer, _out))
			return false;
		line = buffer;
		if(!line.empty() && line.back() == '\n')
			line.pop_back();
		output += line + "\n";
		return true;
	}
	// Reads lines until one starts with `head` and gives the rest of it; false at the end of the output.
	bool LineStartingWith(const std::string& head, std::string& rest)
	{
		for(std::string line; Line(line);)
			if(line.rfind(head, 0) == 0)
			{
				rest = line.substr(head.size());
				return true;
			}
		return false;
	}
	// SIGKILL now; true when it was still running then.
	bool Kill()
	{
		if(_pid <= 0)
			return false;
		kill(_pid, SIGKILL);
		int status = 0;
		waitpid(_pid, &status, 0);
		_pid = -1;
		return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
	}
	// Reads the rest of the output and waits for the end; the exit status, -1 for a signal.
	int Wait()
	{
		for(std::string line; Line(line);)
			continue;
		if(_pid <= 0)
			return -1;
		int status = 0;
		waitpid(_pid, &status, 0);
		_pid = -1;
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	std::string output;

private:
	pid_t _pid = -1;
	FILE* _out = nullptr;
};

}  // namespace test
