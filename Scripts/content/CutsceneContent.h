#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Dialogues_CutScene.h"
#include "platform/content/ContentReport.h"

// The dialogues of the intro cutscene, read from content/data/intro_dialogs.json: an object with
// "dialogs", an array in dialogue-id order of records with "question", "answerLeft", "answerRight"
// (objects of locale code -> text, every language of the game required) and "actionLeft",
// "actionRight" (the next dialogue's number, "stop", or "startStage0" to "startStage2").
struct CutsceneContent
{
	std::vector<Dialog> introDialogs;

	// The locale codes every text must have.
	static const std::vector<std::string>& RequiredLocales();

	static CutsceneContent Load(const std::filesystem::path& root, platform::ContentReport& report);
	static CutsceneContent Parse(const nlohmann::json& json, const std::string& file, platform::ContentReport& report);
};
