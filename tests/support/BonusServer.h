#pragma once

#include "support/TempDir.h"
#include "BuildPaths.h"

#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// The studio's bonus server on a free port of 127.0.0.1, with a self-signed certificate made for the
// test, which the test's requests trust through CaFile(). Stopped with the object.
class BonusServer {
public:
	explicit BonusServer(const std::string& codesJson)
	{
		_dir.Write("codes.json", codesJson);
		const std::string cert = (_dir / "cert.pem").string();
		const std::string key = (_dir / "key.pem").string();
		const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost"
			" -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" + key + "' -out '" + cert
			+ "' >/dev/null 2>&1";
		if (std::system(make.c_str()) != 0)
		{
			_error = "openssl could not make a certificate";
			return;
		}
		int out[2];
		if (pipe(out) != 0)
			return;
		_pid = fork();
		if (_pid == 0)
		{
			dup2(out[1], STDOUT_FILENO);
			dup2(out[1], STDERR_FILENO);
			close(out[0]);
			close(out[1]);
			const std::string codes = (_dir / "codes.json").string();
			execl(DIRECTOR_BONUS_SERVER_BIN, DIRECTOR_BONUS_SERVER_BIN, "--codes", codes.c_str(), "--cert",
				cert.c_str(), "--key", key.c_str(), "--host", "127.0.0.1", "--port", "0", nullptr);
			_exit(127);
		}
		close(out[1]);
		_out = fdopen(out[0], "r");
		// The first line says where it listens: "Listening on https://127.0.0.1:PORT/ with N codes".
		char line[256] = {};
		if (_out && std::fgets(line, sizeof line, _out))
		{
			const std::string text = line;
			const auto colon = text.rfind(':');
			if (text.rfind("Listening on ", 0) == 0 && colon != std::string::npos)
				_port = std::atoi(text.c_str() + colon + 1);
		}
		if (_port == 0)
			_error = std::string("the server did not start: ") + line;
	}
	~BonusServer() { Stop(); }
	BonusServer(const BonusServer&) = delete;
	BonusServer& operator=(const BonusServer&) = delete;

	bool Ready() const { return _port != 0; }
	const std::string& Error() const { return _error; }
	int Port() const { return _port; }
	std::string BaseAddress() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }
	std::string CaFile() const { return (_dir / "cert.pem").string(); }
	const TempDir& Dir() const { return _dir; }
	// The next line the server logged (it logs one per request).
	std::string NextLogLine()
	{
		char line[512] = {};
		if (_out && std::fgets(line, sizeof line, _out))
			return line;
		return {};
	}

	void Stop()
	{
		if (_pid > 0)
		{
			kill(_pid, SIGTERM);
			int status = 0;
			waitpid(_pid, &status, 0);
			_pid = -1;
		}
		if (_out)
		{
			std::fclose(_out);
			_out = nullptr;
		}
	}

private:
	TempDir _dir;
	pid_t _pid = -1;
	FILE* _out = nullptr;
	int _port = 0;
	std::string _error;
};

}  // namespace test
