#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/Item.h"
#include "platform/content/ContentReport.h"

// The item table, the random gift and loss lists, the storage slot blocks and the item texts, as loaded
// from content/data/items.json, content/data/storage_blocks.json and content/i18n/item_texts.json.
struct ItemsContent
{
	// (item id, language name) -> text.
	using TextTable = std::map<std::pair<int, std::string>, std::string>;

	// The table holds exactly the ids 0 to ItemCount - 1.
	static constexpr int ItemCount = 41;
	// One block per regular inventory slot.
	static constexpr int BlockCount = 4;

	// Indexed by id.
	std::vector<Item> items;
	// Candidates of "AddRandomItem", those it may give again while held, and those "RemoveRandomItem" takes.
	std::vector<int> randomItemToAdd;
	std::vector<int> randomItemToAddRepeat;
	std::vector<int> randomItemsToRemove;
	// Tech points that open each regular slot, in slot order.
	std::vector<int> blockRequirements;
	// Names exist in every language but Portuguese; descriptions in all five.
	TextTable names;
	TextTable descriptions;

	// Read the three files, checking each record.
	static ItemsContent Read(const std::filesystem::path& root, platform::ContentReport& report);
	// Read one of them (by its path under root) into content; false for a file that is none of them.
	static bool ReadFile(const std::filesystem::path& root, const std::string& file, ItemsContent& content,
		platform::ContentReport& report);
	// Read and check the whole of it; every fault goes to the report.
	static ItemsContent Load(const std::filesystem::path& root, platform::ContentReport& report);
	// Check content read from anywhere (the loader and tests).
	static void Check(const ItemsContent& content, platform::ContentReport& report);

	// The languages that carry item names, and those that carry descriptions.
	static const std::vector<std::string>& NameLanguages();
	static const std::vector<std::string>& DescriptionLanguages();
	// The item commands and parameter commands the inventory knows.
	static bool IsKnownItemCommand(const std::string& command);
	static bool IsKnownParametrCommand(const std::string& command);
};
