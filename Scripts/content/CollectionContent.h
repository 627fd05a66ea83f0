#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/scene/Math.h"

struct CardContent;
struct CharacterTable;

// What the director collects besides the economy: the card backs and the gallery's slots, as loaded
// from content/data/backs.json and content/data/gallery.json.
//
// data/backs.json:   {"backs": [{"id": 0, "sprite": "ui/card_back", "topColor": "#5b6673",
//                     "midColor": "#45494e", "botColor": "#2f3138", "sideColor": "#efe8d6"}, ...]}
//   The picture is the back itself, the three colours the picker's bands behind its preview, the side
//   colour the card's body in the card scene.
// data/gallery.json: {"characters": [{"characterName": "Assistant", "sprite": "portraits/Assistant"}, ...],
//                     "deaths": [{"deathId": 1, "sprite": "deaths/Breach"}, ...]}
struct CollectionContent
{
	struct Back
	{
		int id = 0;
		std::string sprite;
		platform::Color topColor = platform::Color::White();
		platform::Color midColor = platform::Color::White();
		platform::Color botColor = platform::Color::White();
		platform::Color sideColor = platform::Color::White();
	};
	struct CharacterSlot
	{
		std::string characterName;
		std::string sprite;
	};
	struct DeathSlot
	{
		int deathId = 0;
		std::string sprite;
	};

	std::vector<Back> backs;
	std::vector<CharacterSlot> characters;
	std::vector<DeathSlot> deaths;

	// Either file may be absent (small test content has neither); a present one is checked.
	static CollectionContent Read(const std::filesystem::path& root, platform::ContentReport& report);
	// The names and ids against the character table and the deaths, and the pictures against art/.
	static void CheckReferences(const CollectionContent& content, const CardContent& cards,
		const CharacterTable& characters, const std::filesystem::path& root, platform::ContentReport& report);
};
