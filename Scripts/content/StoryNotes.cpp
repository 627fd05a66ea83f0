/*
 * Loads the story notes in two passes over two files. The first builds the list in array order,
 * and the second uses each text key as a position in that list, so the notes must be read before
 * the texts. Faults are reported and loading goes on where it can, so the returned config may be
 * partial.
 */
#include "content/StoryNotes.h"

#include "localization/Languages.h"

namespace StoryHelper {

namespace {
const char* const NotesFile = "data/notes.json";
const char* const TextsFile = "i18n/note_texts.json";
}  // namespace

StoryHelperConfig StoryHelperConfig::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	StoryHelperConfig config;
	// Having no notes file is not a fault: the list stays empty and the texts file is not opened.
	if(!std::filesystem::exists(root / NotesFile))
		return config;
	const auto notes = platform::ReadJsonFile(root, NotesFile, report);
	if(!notes)
		return config;
	if(!notes->is_object() || !notes->contains("notes") || !notes->at("notes").is_array())
	{
		report.Fault(NotesFile, "", "notes", "must be a list of notes in story order");
		return config;
	}
	for(std::size_t i = 0; i < notes->at("notes").size(); ++i)
	{
		const auto& record = notes->at("notes")[i];
		const std::string name = "note " + std::to_string(i);
		NoteInfo note;
		if(!record.is_object())
			report.Fault(NotesFile, name, "", "must be an object");
		else
		{
			platform::RecordReader read(record, NotesFile, name, report);
			// A misspelt key such as "storyline" is reported here by its own name.
			for(const auto& [key, value] : record.items())
				if(key != "requiredTechLevel" && key != "requiredCards" && key != "storyLine")
					read.Fault(key, "unknown field");
			note.RequiredTechLevel = read.Int("requiredTechLevel");
			for(const auto& required : read.Array("requiredCards"))
			{
				platform::RecordReader card(required, NotesFile, name, report);
				note.RequiredCards.push_back({card.Int("cardId"), card.Int("requiredStatus")});
			}
			if(note.RequiredCards.empty())
				read.Fault("requiredCards", "a note needs at least one required card");
			note.StoryLine = read.Int("storyLine");
		}
		// A record that is not an object still takes its place, with default values, because text
		// keys count positions. If note 1 were dropped, the texts under "2" would land on the note
		// that was fourth in the file.
		config.Notes.push_back(std::move(note));
	}
	const auto texts = platform::ReadJsonFile(root, TextsFile, report);
	if(!texts || !texts->is_object())
	{
		if(texts)
			report.Fault(TextsFile, "", "", "must map the five language names to the notes' texts");
		// Leaving here also skips the closing check, which would otherwise add a fault for each
		// note in each language.
		return config;
	}
	for(const auto& [language, byNote] : texts->items())
	{
		const auto index = Languages::LanguageStringToInt.find(language);
		if(index == Languages::LanguageStringToInt.end() || !byNote.is_object())
		{
			report.Fault(TextsFile, language, "", "not a language of the game with the notes' texts");
			continue;
		}
		for(const auto& [key, value] : byNote.items())
		{
			// Starts one past the last note, so a key that std::stoul cannot read stays out of
			// range and meets the same fault as a number that is too large.
			std::size_t id = config.Notes.size();
			try
			{
				id = std::stoul(key);
			}
			catch(const std::exception&)
			{
			}
			if(id >= config.Notes.size() || !value.is_object() || !value.contains("Header") || !value.contains("Content")
				|| !value.at("Header").is_string() || !value.at("Content").is_string())
			{
				report.Fault(TextsFile, language + " " + key, "", "must be a note's number with its \"Header\" and \"Content\"");
				continue;
			}
			config.Notes[id].Header[static_cast<std::size_t>(index->second)] = value.at("Header").get<std::string>();
			config.Notes[id].Content[static_cast<std::size_t>(index->second)] = value.at("Content").get<std::string>();
		}
	}
	// An empty string counts as missing. With three notes and no Spanish block, this reports
	// "Spanish 0", "Spanish 1" and "Spanish 2".
	for(std::size_t i = 0; i < config.Notes.size(); ++i)
		for(const auto& [index, language] : Languages::LanguageString)
			if(config.Notes[i].Header[static_cast<std::size_t>(index)].empty()
				|| config.Notes[i].Content[static_cast<std::size_t>(index)].empty())
				report.Fault(TextsFile, language + " " + std::to_string(i), "", "the note has no text in this language");
	return config;
}

}  // namespace StoryHelper
