// Content files, one per run: the first byte of the input picks a file of a small, valid content
// folder, the rest replaces that file, and only that file's reader reads it, as the loader would. A
// reader may refuse the file, but only by reporting faults that name it: no crash, no hang, no read out
// of bounds. One file a run keeps each run to one small parse (the whole folder is the replay's and the
// unit tests' business); since no reader reads another's file, a pick stays in place until picked again.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "content/CardContent.h"
#include "content/CharacterContent.h"
#include "content/Content.h"
#include "content/CutsceneContent.h"
#include "content/EventsContent.h"
#include "content/GuidesContent.h"
#include "content/ItemsContent.h"
#include "fuzz/FuzzSupport.h"
#include "platform/log/Log.h"

namespace {

using platform::ContentReport;
using Reader = std::function<void(const std::filesystem::path& root, const std::string& file, ContentReport& report)>;

void ReadCards(const std::filesystem::path& root, const std::string& file, ContentReport& report)
{
	CardContent cards;
	if(!ReadCardContentFile(root, file, cards, report))
		fuzz::Fail("no card reader for " + file);
}

void ReadEvents(const std::filesystem::path& root, const std::string& file, ContentReport& report)
{
	EventsContent events;
	if(!EventsContent::ReadFile(root, file, events, report))
		fuzz::Fail("no events reader for " + file);
}

void ReadItems(const std::filesystem::path& root, const std::string& file, ContentReport& report)
{
	ItemsContent items;
	if(!ItemsContent::ReadFile(root, file, items, report))
		fuzz::Fail("no items reader for " + file);
}

// Every file the loader reads, with its reader, and one card file the folder does not hold yet.
const std::vector<std::pair<const char*, Reader>>& Files()
{
	static const std::vector<std::pair<const char*, Reader>> files = {
		{"settings.json", [](const auto& root, const auto& file, auto& report) { (void)platform::ReadJsonFile(root, file, report); }},
		{"data/characters.json", [](const auto& root, const auto&, auto& report) { CharacterTable table; LoadCharacterTable(root, table, report); }},
		{"data/persons.json", [](const auto& root, const auto&, auto& report) { PersonNames names; LoadPersonNames(root, names, report); }},
		{"data/cards/Assistant.json", ReadCards},
		{"data/cards/Fuzzed.json", ReadCards},
		{"data/deaths.json", ReadCards},
		{"data/chains.json", ReadCards},
		{"data/forced_cards.json", ReadCards},
		{"data/character_sprites.json", ReadCards},
		{"data/characters_cards.json", ReadCards},
		{"i18n/character_names.json", ReadCards},
		{"i18n/death_texts.json", ReadCards},
		{"data/events.json", ReadEvents},
		{"i18n/event_texts.json", ReadEvents},
		{"data/items.json", ReadItems},
		{"data/storage_blocks.json", ReadItems},
		{"i18n/item_texts.json", ReadItems},
		{"data/guides.json", [](const auto& root, const auto&, auto& report) { (void)GuidesContent::Load(root, report); }},
		{"data/intro_dialogs.json", [](const auto& root, const auto&, auto& report) { (void)CutsceneContent::Load(root, report); }},
	};
	return files;
}

// A copy of the fixture, checked once; each run overwrites only its pick, which its reader alone reads.
struct Folder {
	fuzz::ScratchFolder scratch;
	std::filesystem::path root;

	Folder()
	{
		root = scratch.Path() / "content";
		std::filesystem::copy(DIRECTOR_FIXTURES_DIR "/fuzz/content", root, std::filesystem::copy_options::recursive);
		// A fixture that does not load clean would hide every deeper check behind its own fault.
		ContentReport report;
		if(!Content::Load(root, report))
			fuzz::Fail("the fixture content does not load:\n" + report.Text());
	}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	platform::Log::SetEcho(false);
	static Folder folder;
	fuzz::InputReader input(data, size);
	const size_t index = input.Byte() % Files().size();
	const auto& [file, read] = Files()[index];
	fuzz::WriteFile(folder.root / file, input.Rest());

	ContentReport report;
	read(folder.root, file, report);
	// Every fault names its file, so the author can find it.
	for(const auto& fault : report.Faults())
		if(fault.file.empty())
			fuzz::Fail("a fault names no file: " + fault.reason);
	(void)report.Text();
	return 0;
}
