#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/scene/Sprite.h"

class CharacterTable;

// One research of the research table: the object it studies and what studying it gives.
struct ResearchItem
{
	// Equal to the record's position in the table.
	int id = 0;
	platform::Sprite objectSprite;
	// Indices into the icon list (an index whose picture is empty shows no icon).
	int icon1 = 0;
	int icon2 = 0;
	// List order, lowest first.
	int priority = 0;
	// The character whose presence on the roster lists this research; also the row's name.
	std::string characterName;
	// The object's class: "Langs" shows it as "OrvanClass" + this.
	std::string orvanClass;
	// The cards the research can yield.
	std::vector<int> researchCardsToAdd;
	// Added to the progress every 5 seconds.
	float progressAddValue = 0.f;
	// The research's weight in the funding.
	float moneyBonusMultipler = 0.f;
};

// content/data/research.json: the research table, the row icons and the tech points per level that the
// research screen shows.
struct ResearchContent
{
	std::vector<ResearchItem> items;
	std::vector<platform::Sprite> icons;
	int maxLevel = 20;
	bool present = false;

	// The research of each character that has one (crates and packs give a character again as research
	// progress through it).
	static const std::map<int, int>& CharacterResearchId();

	static ResearchContent Read(const std::filesystem::path& root, platform::ContentReport& report);
	// Read, then check against the character table.
	static ResearchContent Load(const std::filesystem::path& root, const CharacterTable& characters,
		platform::ContentReport& report);
	static void Check(const ResearchContent& content, const CharacterTable& characters, platform::ContentReport& report);
};
