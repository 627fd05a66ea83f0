#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/BackgroundEvent.h"
#include "platform/content/ContentReport.h"

// The event table and the event texts, as loaded from content/data/events.json and
// content/i18n/event_texts.json.
struct EventsContent
{
	// (event id, "Name" or "Description", language name) -> text.
	using TextTable = std::map<std::tuple<int, std::string, std::string>, std::string>;

	// The ids the texts must cover.
	static constexpr int TextIdCount = 14;

	// The money card's tunables ("moneyCard" in events.json; the scene's defaults where absent).
	struct MoneyCard
	{
		bool present = false;
		int daysToMoney = 20;
		int baseMoneyAmount = 10;
		int moneyAddCardId = 0;
	};

	// Indexed by event id.
	std::vector<BackgroundEvent> backgroundEvents;
	TextTable texts;
	MoneyCard moneyCard;

	// Read both files, checking each record; the table as a whole is not checked.
	static EventsContent Read(const std::filesystem::path& root, platform::ContentReport& report);
	// Read one of them (by its path under root) into content; false for a file that is neither.
	static bool ReadFile(const std::filesystem::path& root, const std::string& file, EventsContent& content,
		platform::ContentReport& report);
	// Read and check both files, the whole table included; every fault goes to the report.
	static EventsContent Load(const std::filesystem::path& root, platform::ContentReport& report);
	// Check a table and its texts read from anywhere (the loader and tests).
	static void Check(const EventsContent& content, const std::string& file, const std::string& textFile,
		platform::ContentReport& report);
};
