#pragma once

#include <string>
#include <vector>

// A change of files under content/, as the tools that edit content make it: the diff of each file is
// shown, the changed content is checked in a copy as `validate` checks it (a change that would make it
// invalid is refused), and the files are written only after a yes (or with --yes; without a terminal
// and without --yes it is a dry run). Each file is written beside and renamed over.
struct ContentFile
{
	// Relative to the content folder ("data/cards/Assistant.json").
	std::string path;
	std::string before;
	std::string after;
};

// 0 written or nothing to do, 1 refused or failed.
int WriteChecked(const std::string& contentDir, const std::vector<ContentFile>& files, bool yes, bool* written = nullptr);
