#pragma once

#include <string>

// `director-tools dialogs`: export the question and answers of a range of cards in one locale to
// Scripts/dialogs.txt in the data folder, for proofreading. With a picture, only the cards that show it.
int ExportDialogs(const std::string& contentDir, int first, int last, const std::string& sprite,
	const std::string& locale);
