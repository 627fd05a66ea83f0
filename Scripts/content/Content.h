#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/CardContent.h"
#include "content/CharacterContent.h"
#include "content/CollectionContent.h"
#include "content/CutsceneContent.h"
#include "content/EconomyContent.h"
#include "content/EndingsContent.h"
#include "content/EventsContent.h"
#include "content/GuidesContent.h"
#include "content/ItemsContent.h"
#include "content/ResearchContent.h"
#include "content/RoomItemsContent.h"
#include "content/StoryNotes.h"
#include "content/StoryTypes.h"
#include "platform/content/ContentReport.h"
#include "platform/localization/Localization.h"

// All content of the game, read once per process from the content folder and checked as it loads.
// Each subsystem adds its records here and its reader to Content::Load (Content.cpp), so that one
// loader reads everything and `director-tools validate` reports every fault at once.
struct GameContent {
	std::filesystem::path root;
	// content/settings.json: endpoints, ad unit identifiers, scene tunables.
	nlohmann::json settings = nlohmann::json::object();
	// data/characters.json: the character table, the default roster, the random anomalies.
	CharacterTable characters;
	// data/persons.json: avatars and name tables of new directors.
	PersonNames persons;
	// data/cards/, the deaths, chains, forced cards and character tables of the card library, and
	// their texts in i18n/ (the formats are described in Scripts/content/CardContent.cpp).
	CardContent cards;
	// data/events.json: the background events and their effects; their texts in i18n/event_texts.json.
	EventsContent events;
	// data/items.json and data/storage_blocks.json: the item table, the random gift and loss lists and
	// the slot blocks; the item texts in i18n/item_texts.json.
	ItemsContent items;
	// data/research.json: the research table of the contained objects, the row icons, points per level.
	ResearchContent research;
	// data/guides.json: the guide ids of each scene's guide array.
	GuidesContent guides;
	// data/intro_dialogs.json: the dialogues of the intro cutscene, texts by locale code.
	CutsceneContent cutscene;
	// data/endings.json and i18n/ending_texts.json: the cards of the first ending, the texts of the three
	// endings and of the closing credits.
	EndingsContent endings;
	// data/notes.json and i18n/note_texts.json: the story notes.
	StoryHelper::StoryHelperConfig notes;
	// data/story_lines.json: the story lines the notes window replays, in the five languages.
	std::vector<StoryTypes::Translated> storyLines;
	// data/shop.json, crates.json, packs.json, achievements.json and i18n/achievement_texts.json.
	EconomyContent economy;
	// data/backs.json and gallery.json: the card backs and the gallery's slots.
	CollectionContent collection;
	// data/room_items.json: the room-item catalogue; names and descriptions in the "Obj" table.
	RoomItemsContent roomItems;
};

class Content {
public:
	// Read and check everything under root. Faults go to the report; on any fault the content is not
	// installed and the previous one (if any) stays.
	static bool Load(const std::filesystem::path& root, platform::ContentReport& report);
	// Read and check as Load does, installing nothing: what could be read, faults or not (the tools
	// that report on faulty content).
	static GameContent Read(const std::filesystem::path& root, platform::ContentReport& report);
	// The content loaded last. Empty content before any Load.
	static const GameContent& Get();
	// Replace the installed content (tests build small fixtures in code).
	static void Install(GameContent content);
	static bool IsLoaded();
	// A setting from settings.json by a "/"-separated path, or the default.
	static std::string SettingString(const std::string& path, const std::string& defaultValue = "");
	static double SettingNumber(const std::string& path, double defaultValue = 0.0);

private:
	static void CheckEventCards(const GameContent& content, platform::ContentReport& report);
	static void CheckNoteStoryLines(const GameContent& content, platform::ContentReport& report);
	static void CheckResearchCards(const GameContent& content, platform::ContentReport& report);
	static void CheckDocumentTexts(const GameContent& content, const platform::Localization::TableKeys& tableKeys,
		platform::ContentReport& report);
	static void CheckCardTexts(const GameContent& content, const platform::Localization::TableKeys& tableKeys,
		platform::ContentReport& report);
	static void CheckNamedTexts(const GameContent& content, const platform::Localization::TableKeys& tableKeys,
		platform::ContentReport& report);
	static void CheckReachableCards(const GameContent& content, platform::ContentReport& report);
	static void CheckCardReferences(const GameContent& content, const std::filesystem::path& root,
		platform::ContentReport& report);

	static GameContent _content;
	static bool _loaded;
};
