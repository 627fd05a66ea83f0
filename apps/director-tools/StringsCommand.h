#pragma once

#include <string>

// `director-tools strings`: the translation report of the string tables, on stdout and, with an
// HTML file given, as one page with the key x locale matrix. Fails (1) when a key is missing anywhere.
int ReportStrings(const std::string& contentDir, const std::string& htmlFile);
