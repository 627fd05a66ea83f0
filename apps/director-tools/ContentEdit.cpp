/*
 * Applies a set of file changes to a content folder after showing and checking them. WriteChecked
 * drops unchanged files, prints a diff of the rest, has Validates load the changed content from a
 * temporary copy, and calls WriteFiles on the real folder once the change is confirmed. WriteFiles
 * also fills the check's copy, so both get the same text. Files are replaced one at a time: an
 * error midway leaves the earlier ones changed.
 */
#include "ContentEdit.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/Content.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// `diff -u` of two texts, run without a shell.
void ShowDiff(const ContentFile& file)
{
	const fs::path dir = fs::temp_directory_path() / ("director-edit-" + std::to_string(getpid()));
	fs::create_directories(dir);
	const fs::path a = dir / "before";
	const fs::path b = dir / "after";
	// The stream is a temporary that closes at the end of the statement, so diff finds the full
	// text.
	std::ofstream(a, std::ios::binary) << file.before;
	std::ofstream(b, std::ios::binary) << file.after;
	std::vector<std::string> args = {"diff", "-u", "--label=a/" + file.path, "--label=b/" + file.path, a.string(), b.string()};
	// argv points into the strings of args, which must stay unchanged until the spawn; the list
	// has to end with a null pointer.
	std::vector<char*> argv;
	for(auto& arg : args)
		argv.push_back(arg.data());
	argv.push_back(nullptr);
	// diff writes straight to the same output, so text still buffered here would appear after it.
	std::cout.flush();
	pid_t pid = 0;
	// The wait keeps the two files in place until diff has read them; the folder is removed below.
	if(posix_spawnp(&pid, "diff", nullptr, nullptr, argv.data(), environ) == 0)
		waitpid(pid, nullptr, 0);
	else
		std::cout << file.path << " changes (no diff program to show how)" << std::endl;
	std::error_code ignored;
	fs::remove_all(dir, ignored);
}

bool WriteFiles(const fs::path& root, const std::vector<ContentFile>& files, std::string& error)
{
	for(const auto& file : files)
	{
		const fs::path path = root / file.path;
		const fs::path temporary = path.string() + ".tmp";
		std::error_code code;
		fs::create_directories(path.parent_path(), code);
		{
			// Flushed to catch a write error, and closed by the end of the block, before the
			// rename.
			std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
			out << file.after;
			if(!out.flush())
			{
				error = "Cannot write " + temporary.string();
				return false;
			}
		}
		// A copy for the check has links, not files: the new file replaces the link only.
		fs::rename(temporary, path, code);
		if(code)
		{
			error = "Cannot replace " + path.string() + ": " + code.message();
			return false;
		}
	}
	return true;
}

// The content with the changes, in a copy: the folders the changes touch are copied, the rest linked.
bool Validates(const std::string& contentDir, const std::vector<ContentFile>& files, std::string& faults)
{
	const fs::path copy = fs::temp_directory_path() / ("director-edit-check-" + std::to_string(getpid()));
	std::error_code code;
	fs::remove_all(copy, code);
	fs::create_directories(copy);
	for(const auto& entry : fs::directory_iterator(contentDir))
	{
		const std::string name = entry.path().filename().string();
		// The slash keeps names apart: "data/cards/Assistant.json" touches the entry "data" but
		// not one named "dat".
		const bool touched = std::any_of(files.begin(), files.end(),
			[&name](const ContentFile& f) { return f.path.rfind(name + "/", 0) == 0 || f.path == name; });
		// A folder that gets changes must be a real copy, because writing through a link would
		// land in the real content.
		if(touched)
			fs::copy(entry.path(), copy / name, fs::copy_options::recursive, code);
		else
			fs::create_directory_symlink(fs::absolute(entry.path()), copy / name, code);
	}
	std::string error;
	bool ok = WriteFiles(copy, files, error);
	if(ok)
	{
		platform::ContentReport report;
		// The check loads into the content the whole program shares, so the current one is kept
		// and installed again whether or not the check passes.
		GameContent before = Content::Get();
		ok = Content::Load(copy, report);
		faults = report.Text();
		Content::Install(std::move(before));
	}
	else
		faults = error;
	fs::remove_all(copy, code);
	return ok;
}

}  // namespace

int WriteChecked(const std::string& contentDir, const std::vector<ContentFile>& all, bool yes, bool* written)
{
	// Cleared first, since a return of 0 also covers no changes, a dry run and a "no"; only this
	// flag tells that files were written.
	if(written)
		*written = false;
	std::vector<ContentFile> files;
	for(const auto& file : all)
		if(file.before != file.after)
			files.push_back(file);
	if(files.empty())
	{
		std::cout << "Nothing to change." << std::endl;
		return 0;
	}
	for(const auto& file : files)
		ShowDiff(file);
	std::string faults;
	if(!Validates(contentDir, files, faults))
	{
		std::cerr << faults << "The change would make the content invalid; nothing was written." << std::endl;
		return 1;
	}
	const std::string count = std::to_string(files.size()) + (files.size() == 1 ? " file" : " files");
	if(!yes)
	{
		if(!isatty(fileno(stdin)))
		{
			std::cout << "Dry run: " << count << " would change. Run again with --yes to write." << std::endl;
			return 0;
		}
		std::cout << "Write " << count << " in " << contentDir << "? [y/N] " << std::flush;
		std::string answer;
		std::getline(std::cin, answer);
		// Anything else counts as no, including an empty line or the end of input.
		if(answer != "y" && answer != "Y" && answer != "yes")
		{
			std::cout << "Nothing written." << std::endl;
			return 0;
		}
	}
	std::string error;
	if(!WriteFiles(contentDir, files, error))
	{
		std::cerr << error << std::endl;
		return 1;
	}
	std::cout << "Written: " << count << "." << std::endl;
	if(written)
		*written = true;
	return 0;
}
