/*
 * Turns the JSON of the intro's dialogues into Dialog records, each numbered by its position in
 * the array. Load fetches the file and hands it to Parse, which uses ReadText for the three texts
 * and ReadAction for the two answers' actions. Faults go to the report and reading goes on, so one
 * pass covers the whole file; a malformed record leaves an empty Dialog in its slot.
 */
#include "content/CutsceneContent.h"

#include <charconv>

namespace {
const char* const DialogsFile = "data/intro_dialogs.json";

SceneText ReadText(const nlohmann::json& record, const std::string& field, const std::string& file,
	const std::string& name, platform::ContentReport& report)
{
	SceneText text;
	if(!record.contains(field) || !record.at(field).is_object())
	{
		report.Fault(file, name, field, "must be an object of locale code -> text");
		return text;
	}
	for(const auto& [code, value] : record.at(field).items())
	{
		// A value that is not a text is dropped, so for a required locale it gives two faults:
		// this one and the missing text found by the loop below.
		if(!value.is_string())
		{
			report.Fault(file, name, field + "." + code, "must be a text");
			continue;
		}
		text.Translations.push_back({code, value.get<std::string>()});
	}
	for(const std::string& code : CutsceneContent::RequiredLocales())
	{
		bool found = false;
		for(const TranslaitedText& entry : text.Translations)
			found = found || (entry.Language == code && !entry.Text.empty());
		if(!found)
			report.Fault(file, name, field + "." + code, "the text is missing in this language");
	}
	return text;
}

std::string ReadAction(const nlohmann::json& record, const std::string& field, int dialogCount,
	const std::string& file, const std::string& name, platform::ContentReport& report)
{
	if(!record.contains(field) || !record.at(field).is_string())
	{
		report.Fault(file, name, field, "must be a text: a dialogue number, \"stop\" or \"startStage0\" to \"startStage2\"");
		// Reading continues with an action that merely closes the dialogue.
		return "stop";
	}
	const std::string action = record.at(field).get<std::string>();
	if(action == "stop" || action == "startStage0" || action == "startStage1" || action == "startStage2")
		return action;
	int next = -1;
	const auto result = std::from_chars(action.data(), action.data() + action.size(), next);
	// The number must use up the whole text: "3x" parses as 3 but stops before the x, so it is an
	// unknown action. With 4 dialogues, 0 to 3 pass and 4 does not exist.
	if(action.empty() || result.ec != std::errc() || result.ptr != action.data() + action.size())
		report.Fault(file, name, field, "unknown action \"" + action + "\"");
	else if(next < 0 || next >= dialogCount)
		report.Fault(file, name, field, "dialogue " + action + " does not exist");
	return action;
}
}  // namespace

const std::vector<std::string>& CutsceneContent::RequiredLocales()
{
	static const std::vector<std::string> codes = {"en", "ru", "es", "pt", "id"};
	return codes;
}

CutsceneContent CutsceneContent::Parse(const nlohmann::json& json, const std::string& file,
	platform::ContentReport& report)
{
	CutsceneContent content;
	if(!json.is_object() || !json.contains("dialogs") || !json.at("dialogs").is_array())
	{
		report.Fault(file, "", "dialogs", "must be an array of dialogues");
		return content;
	}
	const auto& dialogs = json.at("dialogs");
	// The total is taken before the loop so that an action may point to a dialogue further down
	// the array.
	const int count = static_cast<int>(dialogs.size());
	for(int id = 0; id < count; ++id)
	{
		const auto& record = dialogs[id];
		const std::string name = "dialog " + std::to_string(id);
		if(!record.is_object())
		{
			report.Fault(file, name, "", "must be an object");
			// Actions refer to array positions, so dropping this record would shift the later
			// targets: dialogue 3 would be found at 2.
			content.introDialogs.emplace_back();
			continue;
		}
		Dialog dialog;
		dialog.Question = ReadText(record, "question", file, name, report);
		dialog.AnswerLeft = ReadText(record, "answerLeft", file, name, report);
		dialog.AnswerRight = ReadText(record, "answerRight", file, name, report);
		dialog.actionLeft = ReadAction(record, "actionLeft", count, file, name, report);
		dialog.actionRight = ReadAction(record, "actionRight", count, file, name, report);
		content.introDialogs.push_back(std::move(dialog));
	}
	return content;
}

CutsceneContent CutsceneContent::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	const auto json = platform::ReadJsonFile(root, DialogsFile, report);
	if(!json)
		return {};
	return Parse(*json, DialogsFile, report);
}
