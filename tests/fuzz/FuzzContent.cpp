// Content files: the first byte of the input picks a file of a small, valid content folder, the rest
// replaces that file, and the whole folder is loaded. The loader may refuse the content, but only by
// reporting faults: no crash, no hang, no read out of bounds, and never a refusal without a fault.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "fuzz/FuzzSupport.h"
#include "platform/log/Log.h"
#include "BuildPaths.h"

namespace {

// Every file the loader reads, and one card file the folder does not hold yet.
const char* const kFiles[] = {
	"settings.json",
	"data/characters.json",
	"data/persons.json",
	"data/cards/Assistant.json",
	"data/cards/Fuzzed.json",
	"data/deaths.json",
	"data/chains.json",
	"data/forced_cards.json",
	"data/character_sprites.json",
	"data/characters_cards.json",
	"data/events.json",
	"data/items.json",
	"data/storage_blocks.json",
	"data/guides.json",
	"data/intro_dialogs.json",
	"i18n/character_names.json",
	"i18n/death_texts.json",
	"i18n/event_texts.json",
	"i18n/item_texts.json",
	"strings/en/Langs.json",
	"strings/ru/Card.json",
};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

struct Folder {
	fuzz::ScratchFolder scratch;
	std::filesystem::path root;
	// The fixture's bytes of each file, put back after every run; nullopt where it has none.
	std::vector<std::optional<std::string>> original;

	Folder()
	{
		root = scratch.Path() / "content";
		std::filesystem::copy(DIRECTOR_FIXTURES_DIR "/fuzz/content", root, std::filesystem::copy_options::recursive);
		for(const char* file : kFiles)
		{
			const auto path = root / file;
			original.push_back(std::filesystem::exists(path) ? std::optional(fuzz::ReadFile(path)) : std::nullopt);
		}
		// A fixture that does not load clean would hide every deeper check behind its own fault.
		platform::ContentReport report;
		if(!Content::Load(root, report))
			fuzz::Fail("the fixture content does not load:\n" + report.Text());
	}

	void Restore(size_t index)
	{
		const auto path = root / kFiles[index];
		if(original[index])
			fuzz::WriteFile(path, *original[index]);
		else
			std::filesystem::remove(path);
	}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	platform::Log::SetEcho(false);
	static Folder folder;
	fuzz::InputReader input(data, size);
	const size_t index = input.Byte() % kFileCount;
	fuzz::WriteFile(folder.root / kFiles[index], input.Rest());

	platform::ContentReport report;
	const bool loaded = Content::Load(folder.root, report);
	if(loaded != report.Ok())
		fuzz::Fail(std::string("Content::Load answered ") + (loaded ? "true" : "false") + " with "
			+ std::to_string(report.Faults().size()) + " faults");
	// Every fault names its file, so the author can find it.
	for(const auto& fault : report.Faults())
		if(fault.file.empty())
			fuzz::Fail("a fault names no file: " + fault.reason);
	(void)report.Text();

	folder.Restore(index);
	return 0;
}
