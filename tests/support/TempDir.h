#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempDir {
public:
	TempDir()
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "director-test-XXXXXX").string();
		_path = mkdtemp(pattern.data());
	}
	~TempDir()
	{
		std::error_code error;
		std::filesystem::remove_all(_path, error);
	}
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::filesystem::path& Path() const { return _path; }
	std::filesystem::path operator/(const std::string& relative) const { return _path / relative; }

	// Write a file below the folder, creating its folders.
	void Write(const std::string& relative, const std::string& text) const
	{
		const auto file = _path / relative;
		std::filesystem::create_directories(file.parent_path());
		std::ofstream(file, std::ios::binary) << text;
	}

private:
	std::filesystem::path _path;
};

// Copy a content folder so a test can break one file of it.
inline void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to)
{
	std::filesystem::copy(from, to, std::filesystem::copy_options::recursive
		| std::filesystem::copy_options::overwrite_existing);
}

// Run a command, returning its exit code and what it printed.
struct CommandResult {
	int exitCode = -1;
	std::string output;
};

inline CommandResult Run(const std::string& command)
{
	CommandResult result;
	FILE* pipe = popen((command + " 2>&1").c_str(), "r");
	if(!pipe)
		return result;
	char buffer[4096];
	std::size_t read;
	while((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
		result.output.append(buffer, read);
	const int status = pclose(pipe);
	result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return result;
}

}  // namespace test
