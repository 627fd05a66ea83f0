#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The developer log: plain lines, no levels. Goes to a file in the data folder, to stdout in debug
// builds, and to any capture a test has opened.
class Log {
public:
	// Write one line (a trailing newline is added).
	static void Line(std::string_view text);

	// Where the lines go.
	static void OpenFile(const std::filesystem::path& file);
	static void CloseFile();
	static void SetEcho(bool toStdout);
	static std::filesystem::path FilePath();

private:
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
