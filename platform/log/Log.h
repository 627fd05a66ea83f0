#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The developer log: plain lines, no levels. Goes to a file in the data folder, to stdout in debug
// builds, and to any capture a test has opened. Lines for the file are kept in memory and written
// together once a frame (Flush), when the file closes, at exit and when the process crashes, so that
// a turn's many lines cost one write, not one each.
class Log {
public:
	// Write one line (a trailing newline is added).
	static void Line(std::string_view text);
	// Write the lines kept so far to the file (and stdout), and let them reach the disk.
	static void Flush();

	// Where the lines go.
	static void OpenFile(const std::filesystem::path& file);
	static void CloseFile();
	static void SetEcho(bool toStdout);
	static std::filesystem::path FilePath();

	// On a fatal signal (a crash) or an uncaught exception, the kept lines are written before the
	// process ends, so the log shows what led to it. Installed once by the program.
	static void FlushOnCrash();

private:
	static void FlushLocked();
	static void CrashSignal(int signal);

	friend class LogCapture;
	static std::mutex _mutex;
	static std::vector<std::vector<std::string>*> _captures;
};

// Collects every line logged while it lives; tests read them back.
class LogCapture {
public:
	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	const std::vector<std::string>& Lines() const { return _lines; }
	// True when a line contains the text.
	bool Contains(std::string_view text) const;
	// How many lines contain the text.
	int Count(std::string_view text) const;
	void Clear() { _lines.clear(); }

private:
	std::vector<std::string> _lines;
};

}  // namespace platform
