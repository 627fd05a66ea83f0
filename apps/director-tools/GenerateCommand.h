#pragma once

#include <string>

// `director-tools generate`: a card written by the chat-completion service of the settings, shown, and
// on acceptance added to content/ under the next free id with its texts.
struct GenerateOptions
{
	std::string contentDir;
	std::string prompt;
	std::string endpoint;
	std::string model;
	std::string caFile;
	std::string sprite;
	std::string file = "Generated.json";
	double timeoutSeconds = 0;
	bool yes = false;
};

int Generate(const GenerateOptions& options);
