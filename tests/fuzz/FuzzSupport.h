#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Helpers shared by the fuzz targets: a scratch folder that lives as long as the process, file
// reads and writes, a reader that takes typed values off the front of the input, and a stop that
// fails the run loudly (so the fuzzer keeps the input).
namespace fuzz {

// Abort with a message: the fuzzer and the replay both report it as a finding.
[[noreturn]] inline void Fail(const std::string& what)
{
	std::fprintf(stderr, "fuzz: %s\n", what.c_str());
	std::fflush(stderr);
	std::abort();
}

// Where scratch files go: a memory-backed folder where the system has one, so that an input's files
// and the syncs of the save cost no disk; otherwise the system's temp folder.
inline std::filesystem::path ScratchParent()
{
	const std::filesystem::path memory = "/dev/shm";
	std::error_code error;
	if(std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0)
		return memory;
	return std::filesystem::temp_directory_path();
}

// A fresh folder under ScratchParent(), removed with everything in it at the end.
class ScratchFolder {
public:
	ScratchFolder()
	{
		std::string pattern = (ScratchParent() / "director-fuzz-XXXXXX").string();
		if(!mkdtemp(pattern.data()))
			Fail("cannot create a scratch folder");
		_path = pattern;
	}
	~ScratchFolder()
	{
		std::error_code error;
		std::filesystem::remove_all(_path, error);
	}
	ScratchFolder(const ScratchFolder&) = delete;
	ScratchFolder& operator=(const ScratchFolder&) = delete;

	const std::filesystem::path& Path() const { return _path; }

private:
	std::filesystem::path _path;
};

// Plain system calls: a stream opened, filled and closed for every input costs the targets more
// than some of the readers they test.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
	int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	if(fd < 0 && errno == ENOENT)
	{
		std::filesystem::create_directories(file.parent_path());
		fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	}
	if(fd < 0)
		Fail("cannot write " + file.string());
	for(size_t done = 0; done < bytes.size();)
	{
		const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
		if(wrote <= 0)
			Fail("cannot write " + file.string());
		done += static_cast<size_t>(wrote);
	}
	::close(fd);
}

inline std::string ReadFile(const std::filesystem::path& file)
{
	std::string bytes;
	const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
	if(fd < 0)
		return bytes;
	struct stat info {};
	if(::fstat(fd, &info) == 0 && info.st_size > 0)
		bytes.reserve(static_cast<size_t>(info.st_size));
	char buffer[16384];
	for(ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
		bytes.append(buffer, static_cast<size_t>(got));
	::close(fd);
	return bytes;
}

// Takes values off the front of the input; past its end every value is 0 and every text empty.
class InputReader {
public:
	InputReader(const uint8_t* data, size_t size) : _data(data), _size(size) {}

	bool Empty() const { return _offset >= _size; }
	uint8_t Byte()
	{
		return _offset < _size ? _data[_offset++] : 0;
	}
	int32_t Int()
	{
		uint32_t value = 0;
		for(int i = 0; i < 4; ++i)
			value |= static_cast<uint32_t>(Byte()) << (8 * i);
		int32_t result;
		std::memcpy(&result, &value, sizeof result);
		return result;
	}
	float Float()
	{
		const int32_t bits = Int();
		float result;
		std::memcpy(&result, &bits, sizeof result);
		return result;
	}
	// Up to maxLength bytes, the length given by the first byte.
	std::string Text(size_t maxLength)
	{
		const size_t length = std::min<size_t>(Byte(), maxLength);
		std::string text;
		while(text.size() < length && !Empty())
			text.push_back(static_cast<char>(Byte()));
		return text;
	}
	// Whatever is left.
	std::string_view Rest()
	{
		const size_t start = std::min(_offset, _size);
		_offset = _size;
		return std::string_view(reinterpret_cast<const char*>(_data) + start, _size - start);
	}

private:
	const uint8_t* _data;
	size_t _size;
	size_t _offset = 0;
};

}  // namespace fuzz
