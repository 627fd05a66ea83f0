/*
 * Loads the room items with the parts their models are built from, and checks them against the
 * texts and the economy tables that refer to them. Load fills the table and reports faults inside
 * the file, using ReadPart and ReadVec3 for the nested values. CheckTexts and CheckGrants are
 * separate passes over the loaded content, so they need Load to have run first, and CheckGrants
 * also needs the economy. Items are identified by their row position in all of them.
 */
#include "content/RoomItemsContent.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/EconomyContent.h"

using platform::ContentReport;
using platform::RecordReader;
using platform::Vec3;

namespace {
const char* const RoomItemsFile = "data/room_items.json";

// Reports keys outside the list, so that a misspelled optional field does not quietly turn into
// its default: "colour" in a part is reported while the part stays "#ffffff". Reading goes on
// afterwards.
void OnlyFields(const RecordReader& reader, std::initializer_list<const char*> fields)
{
	if(!reader.Json().is_object())
		return;
	for(const auto& item : reader.Json().items())
		if(std::find_if(fields.begin(), fields.end(), [&](const char* f) { return item.key() == f; }) == fields.end())
			reader.Fault(item.key(), "unknown field");
}

// Three numbers [x, y, z]; fallback when the field is absent.
Vec3 ReadVec3(const RecordReader& reader, const char* field, Vec3 fallback)
{
	if(!reader.Has(field))
		return fallback;
	const nlohmann::json& value = reader.Json()[field];
	// The value is taken whole or not at all: [1, 2] and [1, "2", 3] both give the full fallback,
	// never a mix. Integers count as numbers and are converted to float.
	if(!value.is_array() || value.size() != 3 || !std::all_of(value.begin(), value.end(), [](const auto& v) {
		   return v.is_number();
	   }))
	{
		reader.Fault(field, "must be three numbers [x, y, z]");
		return fallback;
	}
	return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

RoomItemPart ReadPart(const RecordReader& reader)
{
	RoomItemPart part;
	OnlyFields(reader, {"shape", "at", "size", "color", "turn", "texture", "glow"});
	// A part without a shape is a box. An unknown name is reported and leaves the shape that
	// RoomItemPart starts with.
	const std::string shape = reader.String("shape", "box");
	if(shape == "box")
		part.shape = platform::MeshShape::Box;
	else if(shape == "cylinder")
		part.shape = platform::MeshShape::Cylinder;
	else if(shape == "quad")
		part.shape = platform::MeshShape::Quad;
	else if(shape == "plane")
		part.shape = platform::MeshShape::Plane;
	else
		reader.Fault("shape", "must be \"box\", \"cylinder\", \"quad\" or \"plane\"");
	part.position = ReadVec3(reader, "at", {});
	// A part without "size" gets a scale of 1 on each axis, so it keeps the mesh's own dimensions.
	part.scale = ReadVec3(reader, "size", Vec3::One());
	part.euler = ReadVec3(reader, "turn", {});
	const std::string color = reader.String("color", "#ffffff");
	if(!platform::Color::FromHex(color.c_str(), part.color))
		reader.Fault("color", "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
	part.texture = reader.String("texture");
	part.glow = reader.Bool("glow");
	return part;
}
}  // namespace

RoomItemsContent RoomItemsContent::Load(const std::filesystem::path& root, ContentReport& report)
{
	RoomItemsContent content;
	// This says only that the file exists. It stays true for a malformed file, so CheckTexts still
	// reports the missing first furnishing.
	content.present = std::filesystem::exists(root / RoomItemsFile);
	if(!content.present)
		return content;
	const auto json = platform::ReadJsonFile(root, RoomItemsFile, report);
	if(!json)
		return content;
	if(!json->is_object() || !json->contains("items") || !(*json)["items"].is_array())
	{
		report.Fault(RoomItemsFile, "", "items", "must be an array of room items");
		return content;
	}
	const auto& rows = (*json)["items"];
	for(std::size_t i = 0; i < rows.size(); ++i)
	{
		const std::string name = "room item " + std::to_string(i);
		const RecordReader reader(rows[i], RoomItemsFile, name, report);
		RoomItemInfo item;
		item.id = static_cast<int>(i);
		if(!rows[i].is_object())
		{
			reader.Fault("", "a record must be an object");
			// The bare item keeps later rows at their positions, which the id test and the other
			// tables rely on.
			content.items.push_back(item);
			continue;
		}
		OnlyFields(reader, {"id", "rarity", "mainCategory", "sprite", "acceptedTags", "size", "parts"});
		// The default -1 matches no row, so a missing id is a fault here. The item keeps its
		// position as id either way.
		if(reader.Int("id", -1) != static_cast<int>(i))
			reader.Fault("id", "must equal the row's position " + std::to_string(i));
		item.rarity = reader.Int("rarity");
		item.mainCategory = reader.String("mainCategory");
		item.sprite = reader.String("sprite");
		if(item.sprite.empty())
			reader.Fault("sprite", "a room item needs its icon");
		item.acceptedTags = reader.String("acceptedTags", "floor");
		if(item.acceptedTags != "floor" && item.acceptedTags != "walls")
			reader.Fault("acceptedTags", "must be \"floor\" or \"walls\"");
		// The test runs on the value after the fallback: a missing size becomes 1 on each axis and
		// passes, while [1, 0, 1] is reported but kept.
		item.size = ReadVec3(reader, "size", Vec3::One());
		if(item.size.x <= 0.f || item.size.y <= 0.f || item.size.z <= 0.f)
			reader.Fault("size", "must be above 0 on every axis");
		const nlohmann::json& parts = reader.Array("parts");
		if(!parts.is_array() || parts.empty())
			reader.Fault("parts", "a room item needs at least one part");
		else
			for(std::size_t p = 0; p < parts.size(); ++p)
			{
				const RecordReader partReader(parts[p], RoomItemsFile, name + " part " + std::to_string(p), report);
				// A bad part is left out of item.parts, but the names in the report keep counting
				// by the JSON index.
				if(!parts[p].is_object())
					partReader.Fault("", "a part must be an object");
				else
					item.parts.push_back(ReadPart(partReader));
			}
		content.items.push_back(std::move(item));
	}
	return content;
}

void RoomItemsContent::CheckTexts(const RoomItemsContent& content, const std::filesystem::path& root,
	ContentReport& report)
{
	if(!content.present)
		return;
	// Ids are positions, so the table must be longer than the highest of these four ids.
	for(int id : {FirstOwnedA, FirstOwnedB, FirstPlacedA, FirstPlacedB})
		if(id >= static_cast<int>(content.items.size()))
			report.Fault(RoomItemsFile, "", "items",
				"the first furnishing of a new game needs room item " + std::to_string(id));
	for(const char* locale : {"en", "ru", "es", "pt", "id"})
	{
		const std::string file = std::string("strings/") + locale + "/Obj.json";
		std::ifstream in(root / file);
		// The last argument turns off parse exceptions: broken JSON gives a discarded value, which
		// is not an object, so that locale is passed over just like one whose file cannot be
		// opened.
		const nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
		if(!json.is_object())
			continue;
		for(const RoomItemInfo& item : content.items)
			for(const char* part : {"_Name", "_Description"})
			{
				// Room item 7 needs "7_Name" and "7_Description" in each locale file that could be
				// read.
				const std::string key = std::to_string(item.id) + part;
				if(!json.contains(key))
					report.Fault(file, key, "", "is missing: room item " + std::to_string(item.id) + " has no such text");
			}
	}
}

void RoomItemsContent::CheckGrants(const RoomItemsContent& content, const EconomyContent& economy, ContentReport& report)
{
	// The comparison needs both tables; if one were absent, each grant would look wrong or there
	// would be none to check.
	if(!content.present || !economy.present)
		return;
	const int count = static_cast<int>(content.items.size());
	// With 50 room items, id 50 is the first to be reported. The fault is filed under the table
	// that makes the grant, since the id is written there.
	const auto check = [&](int id, const char* file, const std::string& record) {
		if(id >= count)
			report.Fault(file, record, "id", "room item " + std::to_string(id) + " is not in " + RoomItemsFile);
	};
	// Type 0 marks a room item; the ids of other types are not positions in this table, so they
	// are skipped.
	for(std::size_t i = 0; i < economy.shopItems.size(); ++i)
		if(economy.shopItems[i].type == 0)
			check(economy.shopItems[i].id, "data/shop.json", "offer " + std::to_string(i));
	const auto loot = [&](const std::vector<CrateItemInfo>& rows, const char* file, const std::string& owner) {
		for(std::size_t i = 0; i < rows.size(); ++i)
			if(rows[i].type == 0)
				check(rows[i].id, file, owner + " loot " + std::to_string(i));
	};
	for(std::size_t i = 0; i < economy.crates.size(); ++i)
		loot(economy.crates[i].crateItems, "data/crates.json", "crate " + std::to_string(i));
	for(std::size_t i = 0; i < economy.packs.size(); ++i)
		loot(economy.packs[i].crateItems, "data/packs.json", "pack " + std::to_string(i));
	// A prize has no separate type test here: priseTypeId is itself the room item id, and negative
	// values are not looked up.
	for(std::size_t i = 0; i < economy.achievements.size(); ++i)
		for(std::size_t p = 0; p < economy.achievements[i].prises.size(); ++p)
			if(economy.achievements[i].prises[p].priseTypeId >= 0)
				check(economy.achievements[i].prises[p].priseTypeId, "data/achievements.json",
					"achievement " + std::to_string(i) + " prize " + std::to_string(p));
}
