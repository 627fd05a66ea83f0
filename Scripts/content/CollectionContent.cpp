/*
 * Reads the card backs and the gallery slots from two JSON files, then checks what they name. Read
 * looks at the two files alone: the fields of each record and the order of the backs.
 * CheckReferences compares the result with the character table, the deaths and the picture files,
 * so those tables must be loaded before it runs. Both put their findings in the report and go on,
 * so the content may hold faulty entries whenever the report has faults.
 */
#include "content/CollectionContent.h"

#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "content/CardContent.h"
#include "content/CharacterContent.h"

using platform::ContentReport;
using platform::RecordReader;

namespace {
const char* const BacksFile = "data/backs.json";
const char* const GalleryFile = "data/gallery.json";

// Turns a misspelt key into a fault instead of letting it pass unread. The callers first make sure
// the record is an object, since items() on an array would give its indices as keys.
void OnlyFields(const RecordReader& reader, std::initializer_list<const char*> fields)
{
	for(const auto& item : reader.Json().items())
	{
		bool known = false;
		for(const char* field : fields)
			known = known || item.key() == field;
		if(!known)
			reader.Fault(item.key(), "unknown field");
	}
}

void Require(const RecordReader& reader, std::initializer_list<const char*> fields)
{
	for(const char* field : fields)
		if(!reader.Has(field))
			reader.Fault(field, "the field is missing");
}

// The extension is appended as text, so "ui/card_back" is looked up as art/ui/card_back.svg, then
// as .png. With the error_code overload a path that cannot be examined counts as no picture
// instead of throwing.
bool HasPicture(const std::filesystem::path& root, const std::string& sprite)
{
	std::error_code error;
	for(const char* extension : {".svg", ".png"})
		if(std::filesystem::is_regular_file(root / "art" / (sprite + extension), error))
			return true;
	return false;
}
}  // namespace

CollectionContent CollectionContent::Read(const std::filesystem::path& root, ContentReport& report)
{
	CollectionContent content;
	if(std::filesystem::exists(root / BacksFile))
		if(auto json = platform::ReadJsonFile(root, BacksFile, report))
			platform::ForEachRecord(*json, BacksFile, "backs", "back", report, [&](const RecordReader& reader, int position) {
				if(!reader.Json().is_object())
					return;
				OnlyFields(reader, {"id", "sprite", "topColor", "midColor", "botColor", "sideColor"});
				Require(reader, {"id", "sprite", "topColor", "midColor", "botColor", "sideColor"});
				Back back;
				back.id = reader.Int("id");
				// The picker, the stored states and the card scene all know a back by its position.
				if(back.id != position)
					reader.Fault("id", "must equal the back's position " + std::to_string(position));
				back.sprite = reader.String("sprite");
				back.topColor = reader.ColorOf("topColor");
				back.midColor = reader.ColorOf("midColor");
				back.botColor = reader.ColorOf("botColor");
				back.sideColor = reader.ColorOf("sideColor");
				// Added even when a field was faulty, which keeps the backs after it at their own
				// positions.
				content.backs.push_back(back);
			});
	if(std::filesystem::exists(root / GalleryFile))
		if(auto json = platform::ReadJsonFile(root, GalleryFile, report))
		{
			platform::ForEachRecord(*json, GalleryFile, "characters", "character", report, [&](const RecordReader& reader, int) {
				if(!reader.Json().is_object())
					return;
				OnlyFields(reader, {"characterName", "sprite"});
				Require(reader, {"characterName", "sprite"});
				content.characters.push_back({reader.String("characterName"), reader.String("sprite")});
			});
			platform::ForEachRecord(*json, GalleryFile, "deaths", "death", report, [&](const RecordReader& reader, int) {
				if(!reader.Json().is_object())
					return;
				OnlyFields(reader, {"deathId", "sprite"});
				Require(reader, {"deathId", "sprite"});
				content.deaths.push_back({reader.Int("deathId"), reader.String("sprite")});
			});
		}
	return content;
}

void CollectionContent::CheckReferences(const CollectionContent& content, const CardContent& cards,
	const CharacterTable& characters, const std::filesystem::path& root, ContentReport& report)
{
	std::error_code error;
	// Without an art folder the files are not looked up, so content made of data alone can pass;
	// an empty sprite is still a fault.
	const bool pictures = std::filesystem::is_directory(root / "art", error);
	const auto picture = [&](const char* file, const std::string& record, const std::string& sprite) {
		if(sprite.empty())
			report.Fault(file, record, "sprite", "a slot needs a picture");
		else if(pictures && !HasPicture(root, sprite))
			report.Fault(file, record, "sprite", "no picture art/" + sprite + ".svg or .png");
	};
	for(std::size_t i = 0; i < content.backs.size(); ++i)
		picture(BacksFile, "back " + std::to_string(i), content.backs[i].sprite);
	std::set<std::string> names;
	for(std::size_t i = 0; i < content.characters.size(); ++i)
	{
		const CharacterSlot& slot = content.characters[i];
		const std::string record = "character " + std::to_string(i);
		// Against an empty table every slot would fail, so the test is skipped; LoadCharacterTable
		// reports an empty list once.
		if(!characters.characters.empty() && !characters.HasName(slot.characterName))
			report.Fault(GalleryFile, record, "characterName",
				"\"" + slot.characterName + "\" is not a character of data/characters.json");
		// The second member of insert's result is false for a repeat, so the later slot gets the
		// fault and the first one stands. The deaths below work the same way.
		if(!names.insert(slot.characterName).second)
			report.Fault(GalleryFile, record, "characterName", "\"" + slot.characterName + "\" has a slot already");
		picture(GalleryFile, record, slot.sprite);
	}
	std::set<int> deaths;
	for(std::size_t i = 0; i < content.deaths.size(); ++i)
	{
		// With five entries in DeathDefault the ids 1 to 4 pass, while 0 and 5 are faults. The
		// empty test has to come first: it also keeps size() - 1 in the message from wrapping
		// around.
		const DeathSlot& slot = content.deaths[i];
		const std::string record = "death " + std::to_string(i);
		// Death 0 is "no death": no director dies that way. Deaths that could not be read are a fault
		// of their own file already.
		if(!cards.DeathDefault.empty() && (slot.deathId < 1 || slot.deathId >= static_cast<int>(cards.DeathDefault.size())))
			report.Fault(GalleryFile, record, "deathId", "death " + std::to_string(slot.deathId)
				+ " is not in data/deaths.json (1 to " + std::to_string(cards.DeathDefault.size() - 1) + ")");
		if(!deaths.insert(slot.deathId).second)
			report.Fault(GalleryFile, record, "deathId", "death " + std::to_string(slot.deathId) + " has a slot already");
		picture(GalleryFile, record, slot.sprite);
	}
}
