/*
 * Turns the two JSON files of the endings and credits into one EndingsContent, reporting malformed
 * parts and reading on where it can. Load drives the helpers in a fixed order: cards come before
 * the stages that name them, and the data file before the texts, because the closing check learns
 * from it which texts must exist. The helpers write straight into the shared content, so what was
 * read before a fault stays there.
 */
#include "content/EndingsContent.h"

#include <algorithm>

#include "localization/Languages.h"

namespace {
const char* const DataFile = "data/endings.json";
const char* const TextsFile = "i18n/ending_texts.json";

// A missing field counts as an answer without effect and gives four zeros, unreported. A field
// that is there but is not exactly four numbers is reported and also gives zeros, so no partly
// filled result gets out.
EndingResult ReadResult(const nlohmann::json& record, const std::string& field, const std::string& name,
	platform::ContentReport& report)
{
	EndingResult result;
	if(!record.contains(field))
		return result;
	const auto& values = record.at(field);
	if(!values.is_array() || values.size() != 4 || !std::all_of(values.begin(), values.end(),
			[](const nlohmann::json& v) { return v.is_number(); }))
	{
		report.Fault(DataFile, name, field, "must be four numbers: Safety, Influence, Money, Secrecy");
		return result;
	}
	result.value1 = values[0].get<float>();
	result.value2 = values[1].get<float>();
	result.value3 = values[2].get<float>();
	result.value4 = values[3].get<float>();
	return result;
}

// The tests run left to right and stop at the first that fails, so at() and get() are reached only
// once the part, the field and its type fit. A bad count becomes 0, which makes CheckTexts ask for
// no texts of that part: one fault, not one per text.
int ReadCount(const nlohmann::json& data, const char* part, const char* field, platform::ContentReport& report)
{
	if(!data.contains(part) || !data.at(part).is_object() || !data.at(part).contains(field)
		|| !data.at(part).at(field).is_number_integer() || data.at(part).at(field).get<int>() < 1)
	{
		report.Fault(DataFile, part, field, "must be a whole number of 1 or more");
		return 0;
	}
	return data.at(part).at(field).get<int>();
}

void ReadFirstEnding(const nlohmann::json& data, EndingsContent& content, platform::ContentReport& report)
{
	if(!data.contains("ending1") || !data.at("ending1").is_object())
	{
		report.Fault(DataFile, "ending1", "", "must be an object with \"cards\" and \"stages\"");
		return;
	}
	const auto& ending1 = data.at("ending1");
	if(!ending1.contains("cards") || !ending1.at("cards").is_array() || ending1.at("cards").empty())
		report.Fault(DataFile, "ending1", "cards", "must be a list of cards, card 0 first");
	else
		for(std::size_t id = 0; id < ending1.at("cards").size(); ++id)
		{
			const auto& record = ending1.at("cards")[id];
			const std::string name = "ending1 card " + std::to_string(id);
			CardInfo card;
			if(!record.is_object())
				report.Fault(DataFile, name, "", "must be an object");
			else
			{
				for(const auto& [key, value] : record.items())
					if(key != "sprite" && key != "left" && key != "right")
						report.Fault(DataFile, name, key, "unknown field");
				if(record.contains("sprite") && record.at("sprite").is_string())
					card.sprite = record.at("sprite").get<std::string>();
				card.leftResult = ReadResult(record, "left", name, report);
				card.rightResult = ReadResult(record, "right", name, report);
			}
			// Pushed even when the record was faulty, since a card's id is its position: dropping
			// a bad card 2 would turn card 3 into card 2 and shift the ids the stages name.
			content.cards.push_back(card);
		}
	if(!ending1.contains("stages") || !ending1.at("stages").is_array()
		|| ending1.at("stages").size() != EndingsContent::Stages)
	{
		report.Fault(DataFile, "ending1", "stages", "must be six lists of card ids, one per stage");
		return;
	}
	for(int stage = 0; stage < EndingsContent::Stages; ++stage)
	{
		const auto& list = ending1.at("stages")[stage];
		const std::string field = "stages[" + std::to_string(stage) + "]";
		if(!list.is_array() || list.empty())
		{
			report.Fault(DataFile, "ending1", field, "must be a list of at least one card id");
			continue;
		}
		for(const auto& id : list)
		{
			// With 40 cards, id 39 passes and 40 is reported. If no cards could be read the size
			// is 0, so each id listed here is reported. A rejected id is left out and the others
			// keep their order.
			if(!id.is_number_integer() || id.get<int>() < 0 || id.get<int>() >= static_cast<int>(content.cards.size()))
			{
				report.Fault(DataFile, "ending1", field, "names a card the first ending does not have: " + id.dump());
				continue;
			}
			content.stages[stage].push_back(id.get<int>());
		}
	}
}

// The texts of one part for one language: {"1": "text", ...} or, for the first ending, records of the
// three fields.
void ReadTexts(const nlohmann::json& part, const std::string& language, const std::string& partName,
	EndingsContent& content, platform::ContentReport& report)
{
	if(!part.is_object())
	{
		report.Fault(TextsFile, language, partName, "must map numbers to texts");
		return;
	}
	for(const auto& [key, value] : part.items())
	{
		// Ends up below 0 for a key that is no usable number: stoi throws on "abc", stops after
		// one character of "3x" so that used (1) differs from the key's size (2), and gives -2 for
		// "-2".
		int id = -1;
		try
		{
			std::size_t used = 0;
			id = std::stoi(key, &used);
			if(used != key.size())
				id = -1;
		}
		catch(const std::exception&)
		{
		}
		const std::string record = language + " " + partName + " " + key;
		if(id < 0)
		{
			report.Fault(TextsFile, record, "", "must be numbered");
			continue;
		}
		if(partName == "Ending1")
		{
			if(!value.is_object())
			{
				report.Fault(TextsFile, record, "", "must map \"Question\", \"Left\" and \"Right\" to texts");
				continue;
			}
			for(const auto& [field, text] : value.items())
			{
				if(field != "Question" && field != "Left" && field != "Right")
					report.Fault(TextsFile, record, field, "unknown part (\"Question\", \"Left\" or \"Right\")");
				else if(!text.is_string())
					report.Fault(TextsFile, record, field, "must be a text");
				else
					content.ending1Texts[{id, field, language}] = text.get<std::string>();
			}
			continue;
		}
		if(!value.is_string())
		{
			report.Fault(TextsFile, record, "", "must be a text");
			continue;
		}
		// Ending1 has left through the continue above and Load passes on only four part names, so
		// the last case can only be Credits. A new part needs its own case here, or its texts land
		// in the credits.
		EndingTextStore& store = partName == "Ending2" ? content.ending2 : partName == "Ending3" ? content.ending3 : content.credits;
		store[{id, language}] = value.get<std::string>();
	}
}

// Every text the scenes will look up is there, in every language.
void CheckTexts(const EndingsContent& content, platform::ContentReport& report)
{
	for(const auto& entry : Languages::LanguageString)
	{
		// A name of its own: the lambda below cannot capture a structured binding on every compiler.
		const std::string& language = entry.second;
		// Only stages 0 to 2 need card texts, and card 0 is exempt. A card without texts that
		// stands in two of these stages is reported for both.
		for(int stage = 0; stage < EndingsContent::FirstKingStage; ++stage)
			for(int id : content.stages[stage])
				for(const char* field : {"Question", "Left", "Right"})
					if(id != 0 && content.ending1Texts.count({id, field, language}) == 0)
						report.Fault(TextsFile, language + " Ending1 " + std::to_string(id), field,
							"the first ending plays this card in stage " + std::to_string(stage) + " but it has no text");
		// Asks for count ids starting at from: (1, 9) covers 1 to 9, while (0, 7) covers 0 to 6.
		// Texts outside the range are not reported.
		const auto need = [&](const EndingTextStore& store, const char* part, int from, int count) {
			for(int id = from; id < from + count; ++id)
				if(store.count({id, language}) == 0)
					report.Fault(TextsFile, language + " " + part + " " + std::to_string(id), "", "the text is missing");
		};
		need(content.ending2, "Ending2", 1, content.ending2Texts);
		need(content.ending3, "Ending3", 0, content.ending3Texts);
		need(content.credits, "Credits", 1, content.creditsMessages);
	}
}
}  // namespace

EndingsContent EndingsContent::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	EndingsContent content;
	// Content without endings (the fixtures of tests) has none to play.
	if(!std::filesystem::exists(root / DataFile))
		return content;
	const auto data = platform::ReadJsonFile(root, DataFile, report);
	if(!data)
		return content;
	if(!data->is_object())
	{
		report.Fault(DataFile, "", "", "must be an object");
		return content;
	}
	ReadFirstEnding(*data, content, report);
	content.ending2Texts = ReadCount(*data, "ending2", "texts", report);
	content.ending3Texts = ReadCount(*data, "ending3", "texts", report);
	content.creditsMessages = ReadCount(*data, "credits", "messages", report);

	const auto texts = platform::ReadJsonFile(root, TextsFile, report);
	if(!texts)
		return content;
	if(!texts->is_object())
	{
		report.Fault(TextsFile, "", "", "must map the five language names to texts");
		return content;
	}
	for(const auto& [language, parts] : texts->items())
	{
		if(Languages::LanguageStringToInt.count(language) == 0)
		{
			report.Fault(TextsFile, language, "", "not a language of the game");
			continue;
		}
		if(!parts.is_object())
		{
			report.Fault(TextsFile, language, "", "must map \"Ending1\", \"Ending2\", \"Ending3\" and \"Credits\" to texts");
			continue;
		}
		for(const auto& [partName, part] : parts.items())
		{
			if(partName != "Ending1" && partName != "Ending2" && partName != "Ending3" && partName != "Credits")
				report.Fault(TextsFile, language, partName, "unknown part");
			else
				ReadTexts(part, language, partName, content, report);
		}
	}
	CheckTexts(content, report);
	// Faults inside the files do not hold this back, so the report alone tells whether the content
	// is sound. The early returns above leave it false, even where cards and counts are already
	// filled.
	content.present = true;
	return content;
}
