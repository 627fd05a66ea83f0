// Runs a fuzz target on every file of the folders (or files) named on the command line, in name
// order, so a build without libFuzzer replays the seed corpus and every crash kept from a session.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
	std::vector<std::filesystem::path> files;
	for(int i = 1; i < argc; ++i)
	{
		const std::filesystem::path path = argv[i];
		if(std::filesystem::is_directory(path))
		{
			for(const auto& entry : std::filesystem::directory_iterator(path))
				if(entry.is_regular_file())
					files.push_back(entry.path());
		}
		else if(std::filesystem::is_regular_file(path))
			files.push_back(path);
		else
		{
			std::fprintf(stderr, "replay: no file or folder %s\n", path.c_str());
			return 2;
		}
	}
	if(files.empty())
	{
		std::fprintf(stderr, "replay: no inputs given\n");
		return 2;
	}
	std::sort(files.begin(), files.end());
	for(const auto& file : files)
	{
		std::ifstream in(file, std::ios::binary);
		const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		std::printf("replay: %s (%zu bytes)\n", file.c_str(), bytes.size());
		std::fflush(stdout);
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
	}
	std::printf("replay: %zu inputs ran\n", files.size());
	return 0;
}
