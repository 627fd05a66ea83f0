#include "content/Content.h"

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "content/CardReach.h"
#include "content/Minigames.h"
#include "content/NamedTexts.h"
#include "platform/localization/Localization.h"

GameContent Content::_content;
bool Content::_loaded = false;

namespace {
void LoadSettings(const std::filesystem::path& root, GameContent& content, platform::ContentReport& report)
{
	auto settings = platform::ReadJsonFile(root, "settings.json", report);
	if(!settings)
		return;
	if(!settings->is_object())
	{
		report.Fault("settings.json", "", "", "must be an object of settings");
		return;
	}
	content.settings = std::move(*settings);
}
}  // namespace

bool Content::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	GameContent content = Read(root, report);
	if(!report.Ok())
		return false;
	_content = std::move(content);
	_loaded = true;
	return true;
}

GameContent Content::Read(const std::filesystem::path& root, platform::ContentReport& report)
{
	GameContent content;
	content.root = root;
	if(!std::filesystem::is_directory(root))
	{
		report.Fault(root.string(), "", "", "the content folder does not exist");
		return content;
	}
	// A folder that is not a content folder at all (empty, or the wrong one given) is said once,
	// not as a fault for every file it lacks.
	std::vector<std::string> missing;
	for(const char* part : {"data", "strings"})
	{
		std::error_code error;
		if(!std::filesystem::is_directory(root / part, error))
			missing.push_back(std::string(part) + "/");
	}
	if(missing.size() == 2)
	{
		report.Fault(root.string(), "", "", "is not a content folder: it has no data/ and no strings/ folder");
		return content;
	}
	for(const std::string& part : missing)
		report.Fault(part, "", "", "the folder is missing");
	if(!missing.empty())
		return content;
	LoadSettings(root, content, report);
	platform::Localization::TableKeys tableKeys;
	platform::Localization::ValidateTables(root / "strings", report, &tableKeys);
	// Each subsystem's records are read here, in the order of their dependencies.
	LoadCharacterTable(root, content.characters, report);
	LoadPersonNames(root, content.persons, report);
	LoadCardContent(root, content.characters, content.cards, report);
	content.events = EventsContent::Load(root, report);
	content.items = ItemsContent::Load(root, report);
	content.research = ResearchContent::Load(root, content.characters, report);
	content.guides = GuidesContent::Load(root, report);
	content.cutscene = CutsceneContent::Load(root, report);
	content.endings = EndingsContent::Load(root, report);
	content.notes = StoryHelper::StoryHelperConfig::Load(root, report);
	content.storyLines = StoryTypes::Load(root, report);
	content.economy = EconomyContent::Read(root, report);
	EconomyContent::Check(content.economy, report);
	EconomyContent::CheckReferences(content.economy, content.cards, content.characters, content.items, content.events,
		root, report);
	content.collection = CollectionContent::Read(root, report);
	CollectionContent::CheckReferences(content.collection, content.cards, content.characters, root, report);
	content.roomItems = RoomItemsContent::Load(root, report);
	RoomItemsContent::CheckTexts(content.roomItems, root, report);
	RoomItemsContent::CheckGrants(content.roomItems, content.economy, report);
	CheckEventCards(content, report);
	CheckNoteStoryLines(content, report);
	CheckResearchCards(content, report);
	CheckCardTexts(content, tableKeys, report);
	CheckCardReferences(content, root, report);
	CheckDocumentTexts(content, tableKeys, report);
	CheckNamedTexts(content, tableKeys, report);
	CheckReachableCards(content, report);
	return content;
}

// Every card a card file defines has its question and its two answers in every language: the card
// table shows the key itself ("259_Question") where a text is missing.
void Content::CheckCardTexts(const GameContent& content, const platform::Localization::TableKeys& tableKeys,
	platform::ContentReport& report)
{
	for(const auto& locale : platform::Localization::AvailableLocales())
	{
		const auto table = tableKeys.find(locale + "/Card");
		// A table that could not be read is a fault of its own already.
		if(table == tableKeys.end())
			continue;
		for(int id = 0; id < static_cast<int>(content.cards.CardsDefault.size()); ++id)
		{
			if(!content.cards.IsAuthoredCard(id))
				continue;
			for(const char* part : {"_Question", "_Left", "_Right"})
			{
				const std::string key = std::to_string(id) + part;
				if(!table->second.contains(key))
					report.Fault("strings/" + locale + "/Card.json", key, "",
						"is missing: card " + std::to_string(id) + " has no such text");
			}
		}
	}
}

// A card the content defines must be one that something can bring: one the game can never show is a
// card lost, usually a follow-up that no answer names.
void Content::CheckReachableCards(const GameContent& content, platform::ContentReport& report)
{
	const CardContent& cards = content.cards;
	const std::set<int> reachable = ReachableCards(content);
	for(int id = 0; id < static_cast<int>(cards.CardsDefault.size()); ++id)
		if(cards.IsAuthoredCard(id) && !reachable.count(id))
			report.Fault(id < static_cast<int>(cards.cardFile.size()) && !cards.cardFile[id].empty() ? cards.cardFile[id]
					: "data/cards",
				"card " + std::to_string(id), "",
				"nothing brings this card: it is in no character's draw, and no card that can come, forced card, chain, "
				"event, item, research, shop offer, loot or rule of the game names it");
}

// The "Langs" words the game asks for by key are in every language: a missing one shows its key on
// the screen. (The "Obj" texts of the room items are checked with the shop, crates, packs and
// achievements that give them.) A small content of the tests without the shop and its screens' data
// is not asked for them.
void Content::CheckNamedTexts(const GameContent& content, const platform::Localization::TableKeys& tableKeys,
	platform::ContentReport& report)
{
	if(!content.economy.present)
		return;
	const std::set<std::string> keys = NamedLangsKeys(content);
	for(const auto& locale : platform::Localization::AvailableLocales())
	{
		const auto found = tableKeys.find(locale + "/Langs");
		if(found == tableKeys.end())
			continue;
		for(const std::string& key : keys)
			if(!found->second.contains(key))
				report.Fault("strings/" + locale + "/Langs.json", key, "", "is missing: the game asks for this text");
	}
}

namespace {

// A file of the folder under root named name plus one of the extensions, as the game looks for it.
bool HasFile(const std::filesystem::path& folder, const std::string& name, std::initializer_list<const char*> extensions)
{
	for(const char* extension : extensions)
	{
		std::error_code error;
		if(std::filesystem::is_regular_file(folder / (name + extension), error))
			return true;
	}
	return false;
}

bool IsFolder(const std::filesystem::path& folder)
{
	std::error_code error;
	return std::filesystem::is_directory(folder, error);
}

}  // namespace

// What the cards and the deaths name outside the card library: their pictures and sounds (where the
// content has an art/ or an audio/ folder), the items, the events and the minigames. A name the game
// cannot find shows a blank picture, plays nothing or does nothing, silently.
void Content::CheckCardReferences(const GameContent& content, const std::filesystem::path& root,
	platform::ContentReport& report)
{
	const bool pictures = IsFolder(root / "art");
	const bool sounds = IsFolder(root / "audio");
	const int items = static_cast<int>(content.items.items.size());
	const int events = static_cast<int>(content.events.backgroundEvents.size());
	const CardContent& cards = content.cards;

	const auto media = [&](const std::string& file, const std::string& record, const std::string& sprite,
		const std::string& sound, const std::string& at) {
		if(pictures && !sprite.empty() && !HasFile(root / "art", sprite, {".svg", ".png"}))
			report.Fault(file, record, at + "CardSprite", "no picture art/" + sprite + ".svg or .png");
		if(sounds && !sound.empty() && !HasFile(root / "audio", sound, {".ogg", ".wav"}))
			report.Fault(file, record, "StartCardSound", "no sound audio/" + sound + ".ogg or .wav");
	};
	// Item 0 is the empty item: a card can neither be given it nor ask for it.
	const auto item = [&](const std::string& file, const std::string& record, const std::string& field, int id) {
		if(items > 0 && (id < 1 || id >= items))
			report.Fault(file, record, field, "item " + std::to_string(id) + " is not in data/items.json");
	};
	const auto itemList = [&](const std::string& file, const std::string& record, const std::string& field,
		const std::vector<int>& ids) {
		for(std::size_t i = 0; i < ids.size(); ++i)
			item(file, record, field + "[" + std::to_string(i) + "]", ids[i]);
	};

	for(int id = 0; id < static_cast<int>(cards.CardsDefault.size()); ++id)
	{
		if(!cards.IsAuthoredCard(id))
			continue;
		const CardRecords::Card& card = cards.CardsDefault[id];
		const std::string file = id < static_cast<int>(cards.cardFile.size()) && !cards.cardFile[id].empty()
			? cards.cardFile[id]
			: "data/cards";
		const std::string record = "card " + std::to_string(id);
		media(file, record, card.CardThis.CardSprite, card.StartCardSound, "CardThis.");
		itemList(file, record, "requiredItemsId", card.requiredItemsId);
		itemList(file, record, "requiredInStorageId", card.requiredInStorageId);
		for(const auto* side : {&card.CardThis.CardResultLeft, &card.CardThis.CardResultRight})
		{
			const std::string sideName = side == &card.CardThis.CardResultLeft ? "CardResultLeft" : "CardResultRight";
			for(std::size_t i = 0; i < side->size(); ++i)
			{
				const CardRecords::Result& result = (*side)[i];
				const std::string at = "CardThis." + sideName + "[" + std::to_string(i) + "].";
				if(result.itemToAdd != 0)
					item(file, record, at + "itemToAdd", result.itemToAdd);
				if(result.itemToDetele != 0)
					item(file, record, at + "itemToDetele", result.itemToDetele);
				itemList(file, record, at + "requirements.requiredItems", result.requirements.requiredItems);
				for(const auto& [field, event] : {std::pair{"eventToAdd", result.eventToAdd},
						std::pair{"eventToDetele", result.eventToDetele}})
					if(event != 0 && events > 0 && (event < 1 || event >= events))
						report.Fault(file, record, at + field, "event " + std::to_string(event) + " is not in data/events.json");
				if(result.miniGameToStart != 0
					&& (result.miniGameToStart < 1 || result.miniGameToStart > MinigameCount))
					report.Fault(file, record, at + "miniGameToStart", "minigame " + std::to_string(result.miniGameToStart)
						+ " does not exist: the minigames are 1 to " + std::to_string(MinigameCount));
			}
		}
	}
	for(std::size_t id = 0; id < cards.DeathDefault.size(); ++id)
		media("data/deaths.json", "death " + std::to_string(id), cards.DeathDefault[id].CardSprite,
			cards.DeathDefault[id].StartCardSound, "");
}

// Every document a card's result can give has its header and its text in every language: the reading
// panel would show the key itself ("3_Header").
void Content::CheckDocumentTexts(const GameContent& content, const platform::Localization::TableKeys& tableKeys,
	platform::ContentReport& report)
{
	std::map<int, int> given;  // document id -> the first card that gives it
	for(int id = 0; id < static_cast<int>(content.cards.CardsDefault.size()); ++id)
	{
		if(!content.cards.IsAuthoredCard(id))
			continue;
		const auto& card = content.cards.CardsDefault[id].CardThis;
		for(const auto* side : {&card.CardResultLeft, &card.CardResultRight})
			for(const auto& result : *side)
				for(const auto& event : result.resultEvents)
					if(event.action == "AddDocument")
						given.emplace(event.actionArgument, id);
	}
	for(const auto& locale : platform::Localization::AvailableLocales())
	{
		const auto table = tableKeys.find(locale + "/Docs");
		for(const auto& [document, card] : given)
			for(const char* part : {"_Header", "_Content"})
			{
				const std::string key = std::to_string(document) + part;
				if(table == tableKeys.end() || !table->second.contains(key))
					report.Fault("strings/" + locale + "/Docs.json", key, "",
						"is missing: card " + std::to_string(card) + " gives document " + std::to_string(document));
			}
	}
}

// The cards the events put in front of the player must be cards the library defines.
void Content::CheckEventCards(const GameContent& content, platform::ContentReport& report)
{
	if(content.cards.CardsDefault.empty())
		return;
	const EventsContent& events = content.events;
	if(events.moneyCard.present && !content.cards.IsAuthoredCard(events.moneyCard.moneyAddCardId))
		report.Fault("data/events.json", "moneyCard", "moneyAddCardId",
			"card " + std::to_string(events.moneyCard.moneyAddCardId) + " is not in the card library");
	for(const BackgroundEvent& event : events.backgroundEvents)
		if(event.removeAfterSteps && !content.cards.IsAuthoredCard(event.cardAfterRemove))
			report.Fault("data/events.json", "event " + std::to_string(event.id), "cardAfterRemove",
				"card " + std::to_string(event.cardAfterRemove) + " is not in the card library");
}

// A note's window replays one of the story lines; with none, the note names none.
void Content::CheckNoteStoryLines(const GameContent& content, platform::ContentReport& report)
{
	const int lines = static_cast<int>(content.storyLines.size());
	for(std::size_t i = 0; i < content.notes.Notes.size(); ++i)
	{
		const int line = content.notes.Notes[i].StoryLine;
		if(line < 0 || (line >= lines && line != 0))
			report.Fault("data/notes.json", "note " + std::to_string(i), "storyLine",
				"story line " + std::to_string(line) + " is not in data/story_lines.json, which has "
					+ std::to_string(lines));
	}
}

// A research yields cards of the library.
void Content::CheckResearchCards(const GameContent& content, platform::ContentReport& report)
{
	if(content.cards.CardsDefault.empty())
		return;
	for(const ResearchItem& item : content.research.items)
		for(int card : item.researchCardsToAdd)
			if(!content.cards.IsAuthoredCard(card))
				report.Fault("data/research.json", "research " + std::to_string(item.id), "researchCardsToAdd",
					"card " + std::to_string(card) + " is not in the card library");
}

const GameContent& Content::Get()
{
	return _content;
}

void Content::Install(GameContent content)
{
	_content = std::move(content);
	_loaded = true;
}

bool Content::IsLoaded()
{
	return _loaded;
}

namespace {
const nlohmann::json* Setting(const nlohmann::json& settings, const std::string& path)
{
	const nlohmann::json* node = &settings;
	std::size_t start = 0;
	while(start <= path.size())
	{
		const auto slash = path.find('/', start);
		const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
		if(!node->is_object() || !node->contains(part))
			return nullptr;
		node = &node->at(part);
		if(slash == std::string::npos)
			break;
		start = slash + 1;
	}
	return node;
}
}  // namespace

std::string Content::SettingString(const std::string& path, const std::string& defaultValue)
{
	const auto* node = Setting(_content.settings, path);
	return node && node->is_string() ? node->get<std::string>() : defaultValue;
}

double Content::SettingNumber(const std::string& path, double defaultValue)
{
	const auto* node = Setting(_content.settings, path);
	return node && node->is_number() ? node->get<double>() : defaultValue;
}
