/*
 * Loads branching story lines with their translations and narrows them to one language. Load gives
 * the full set, and InLanguage copies one language out of it, so a language change needs another
 * InLanguage call but no second read of the file. Both sides index the texts by the language ids
 * of Languages. Faulty lines and cards keep their places, because lines and cards are referred to
 * by position.
 */
#include "content/StoryTypes.h"

#include "localization/Languages.h"

namespace {
const char* const StoriesFile = "data/story_lines.json";

std::vector<std::string> ReadTexts(const nlohmann::json& record, const std::string& field, const std::string& name,
	platform::ContentReport& report)
{
	// Sized for all languages up front, so a missing text leaves an empty string without moving
	// the others: with Spanish absent, slot 2 is empty and Portuguese is still in slot 3.
	std::vector<std::string> texts(Languages::LanguageString.size());
	if(!record.contains(field) || !record.at(field).is_object())
	{
		report.Fault(StoriesFile, name, field, "must map the five language names to texts");
		return texts;
	}
	for(const auto& [index, language] : Languages::LanguageString)
	{
		const auto& byLanguage = record.at(field);
		if(!byLanguage.contains(language) || !byLanguage.at(language).is_string() || byLanguage.at(language).get<std::string>().empty())
			report.Fault(StoriesFile, name, field + "." + language, "the text is missing in this language");
		else
			texts[static_cast<std::size_t>(index)] = byLanguage.at(language).get<std::string>();
	}
	return texts;
}
}  // namespace

StoryLine StoryTypes::GetStory(int index) const
{
	// A negative index gets the empty line too, and is caught before the cast would turn it into a
	// huge number.
	if(index < 0 || index >= static_cast<int>(stories.size()))
		return {};
	return stories[static_cast<std::size_t>(index)];
}

void StoryTypes::SetStory(int index, const StoryLine& story)
{
	if(index >= 0 && index < static_cast<int>(stories.size()))
		stories[static_cast<std::size_t>(index)] = story;
}

StoryTypes StoryTypes::InLanguage(const std::vector<Translated>& lines, const std::string& language)
{
	const auto found = Languages::LanguageStringToInt.find(language);
	// Position of the language in each text vector: "Russian" gives 1, and an unknown name gives
	// 0.
	const std::size_t at = found == Languages::LanguageStringToInt.end() ? 0 : static_cast<std::size_t>(found->second);
	// The bound matters for lines and cards that Load kept after a fault: their text vectors have
	// no elements, so their texts come out empty.
	const auto pick = [at](const std::vector<std::string>& texts) { return at < texts.size() ? texts[at] : std::string(); };
	StoryTypes types;
	for(const Translated& line : lines)
	{
		StoryLine story{pick(line.storyLineName), {}};
		for(const Translated::Card& card : line.cards)
			story.cards.push_back({card.sprite, pick(card.questionText), pick(card.leftText), pick(card.rightText),
				card.leftId, card.rightId});
		types.stories.push_back(std::move(story));
	}
	return types;
}

std::vector<StoryTypes::Translated> StoryTypes::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	std::vector<Translated> lines;
	// An absent file gives no lines and no fault.
	if(!std::filesystem::exists(root / StoriesFile))
		return lines;
	const auto json = platform::ReadJsonFile(root, StoriesFile, report);
	if(!json)
		return lines;
	if(!json->is_object() || !json->contains("stories") || !json->at("stories").is_array())
	{
		report.Fault(StoriesFile, "", "stories", "must be a list of story lines");
		return lines;
	}
	for(std::size_t s = 0; s < json->at("stories").size(); ++s)
	{
		const auto& record = json->at("stories")[s];
		const std::string name = "story " + std::to_string(s);
		Translated line;
		if(!record.is_object() || !record.contains("cards") || !record.at("cards").is_array() || record.at("cards").empty())
		{
			report.Fault(StoriesFile, name, "cards", "must be a list of at least one card");
			// The line is kept without name or cards so that the lines after it keep their
			// indexes, which a note's StoryLine refers to.
			lines.push_back(std::move(line));
			continue;
		}
		line.storyLineName = ReadTexts(record, "storyLineName", name, report);
		const auto& cards = record.at("cards");
		// Signed, so that the ids below compare as plain ints and a negative one is caught.
		const int count = static_cast<int>(cards.size());
		for(int c = 0; c < count; ++c)
		{
			const auto& card = cards[static_cast<std::size_t>(c)];
			const std::string cardName = name + " card " + std::to_string(c);
			Translated::Card read;
			if(!card.is_object())
			{
				report.Fault(StoriesFile, cardName, "", "must be an object");
				// An empty card holds the place, since dropping it would shift the targets of
				// leftId and rightId in the rest of the line.
				line.cards.push_back(std::move(read));
				continue;
			}
			platform::RecordReader fields(card, StoriesFile, cardName, report);
			read.sprite = fields.String("sprite");
			read.questionText = ReadTexts(card, "questionText", cardName, report);
			read.leftText = ReadTexts(card, "leftText", cardName, report);
			read.rightText = ReadTexts(card, "rightText", cardName, report);
			read.leftId = fields.Int("leftId");
			read.rightId = fields.Int("rightId");
			// With three cards, ids 0 to 2 pass, while -1 and 3 are reported. The id is stored as
			// read, and a card may lead back to itself or to an earlier one.
			for(const auto& [field, id] : {std::pair{"leftId", read.leftId}, std::pair{"rightId", read.rightId}})
				if(id < 0 || id >= count)
					report.Fault(StoriesFile, cardName, field, "names no card of this story line");
			line.cards.push_back(std::move(read));
		}
		lines.push_back(std::move(line));
	}
	return lines;
}
