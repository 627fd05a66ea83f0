/*
 * Holds the card JSON files in memory, updates single card records inside them and saves the files
 * whose text has changed. Load reads the files and builds a map from card id to file and position;
 * Sync and FileOf look cards up there, so they find nothing before a load or an append. Sync and
 * Append both go through SyncCard, which works down through the nested results and requirements
 * with a few field helpers that disturb the existing JSON as little as possible. Changes compares
 * the serialised files with the text they were read from, and Write stores the differences.
 */
#include "Tools/CardFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

using Json = nlohmann::ordered_json;
using Card = PullController::Card;
using Result = PullController::Result;

namespace {

// The order new keys take among those a record already has: the order the records declare them in.
const std::vector<std::string> CardOrder = {"status", "characterName", "CardThis", "StartCardSound", "chance",
	"UniqForGame", "UniqForPerson", "addPlayedTime", "progressScale", "playerLifeScale", "complexLifeScale",
	"characters", "charactersShouldNotBe", "requiredCardID", "requiredItemsId", "requiredInStorageId"};
// The keys inside a card's CardThis object.
const std::vector<std::string> InfoOrder = {"notPushCards", "CardID", "CardSprite", "CardResultLeft", "CardResultRight"};
const std::vector<std::string> ResultOrder = {"priority", "chance", "requirements", "changeUniqStatus", "setUniqForGame",
	"progress", "daysSpend", "Security", "Infuence", "Money", "Secrecy", "SecurMid", "InfucMid", "MoneyMid", "SecrecyMid",
	"cID", "cStep", "CharacterToDetele", "CharacterToAdd", "itemToDetele", "itemToAdd", "eventToDetele", "eventToAdd",
	"miniGameToStart", "deathID", "charactersRelation", "resultEvents"};
const std::vector<std::string> RequirementsOrder = {"progress", "requiredItems", "requiredStatuses", "requiredRoomItems",
	"requiredCharacters", "requiredRelations"};

// A key missing from the order ranks after all the listed ones, as find then returns the end: 16
// for CardOrder, which has 16 names. New listed keys are therefore placed before unknown ones.
std::size_t Rank(const std::vector<std::string>& order, const std::string& key)
{
	const auto found = std::find(order.begin(), order.end(), key);
	return static_cast<std::size_t>(found - order.begin());
}

// Set a key, or add it before the first key that the order puts after it.
void Put(Json& object, const std::string& key, Json value, const std::vector<std::string>& order)
{
	if(object.contains(key))
	{
		object[key] = std::move(value);
		return;
	}
	// An ordered object can only append new keys, so placing one in the middle means building the
	// object anew.
	Json rebuilt = Json::object();
	bool placed = false;
	for(auto& [name, item] : object.items())
	{
		if(!placed && Rank(order, name) > Rank(order, key))
		{
			rebuilt[key] = value;
			placed = true;
		}
		rebuilt[name] = std::move(item);
	}
	// No key ranks later, or the object is empty, so the new key goes last.
	if(!placed)
		rebuilt[key] = std::move(value);
	object = std::move(rebuilt);
}

// A field keeps its place and its spelling while its value stands; a field changed to its default
// leaves the file, as the authored files leave defaults out, and a new field takes its place in order.
template<class T>
void Field(Json& object, const std::string& key, const T& value, const T& none, const std::vector<std::string>& order)
{
	if(object.contains(key))
	{
		// Compared as JSON values, where 1 and 1.0 are equal, so the spelling in the file
		// survives. A default written out in the file also stays while the value is still that
		// default.
		if(object[key] == Json(value))
			return;
		if(value == none)
			object.erase(key);
		else
			object[key] = value;
		return;
	}
	if(!(value == none))
		Put(object, key, value, order);
}

// The same for a float, which also keeps the number the file has when it reads as the same float; a
// new value is written as the shortest decimal that reads back as it (0.1, not 0.100000001490116).
void FloatField(Json& object, const std::string& key, float value, const std::vector<std::string>& order)
{
	if(object.contains(key) && object[key].is_number() && object[key].get<float>() == value)
		return;
	// A zero already in the file has returned above, so this removes a key whose value has changed
	// to 0.
	if(value == 0.f)
	{
		object.erase(key);
		return;
	}
	char text[32];
	const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
	// The shortest text is parsed as a double because JSON numbers are stored as doubles; widening
	// the float directly would bring the long decimals back.
	Put(object, key, std::stod(std::string(text, end)), order);
}

// Items are matched to the file's elements by position, so an element keeps its unknown keys and
// number spellings. Dropping B from A, B, C removes the last element and writes C's values over
// the element that held B.
template<class Item, class Write>
void ListField(Json& object, const std::string& key, const std::vector<Item>& items, const std::vector<std::string>& order,
	Write write)
{
	// An empty list removes the key, even if the file had an explicit empty array.
	if(items.empty())
	{
		object.erase(key);
		return;
	}
	Json list = object.contains(key) && object[key].is_array() ? object[key] : Json::array();
	while(list.size() > items.size())
		list.erase(list.size() - 1);
	for(std::size_t i = 0; i < items.size(); ++i)
	{
		// New elements start as null, so a write callback for records must first turn them into
		// objects.
		if(i >= list.size())
			list.push_back(Json());
		write(list[i], items[i]);
	}
	Put(object, key, std::move(list), order);
}

// Edits a copy and puts it back at the end. If no key is left, the whole object is dropped; a key
// unknown to this code is enough to keep it.
void SyncRequirements(Json& result, const PullController::ResultRequirements& r)
{
	Json requirements = result.contains("requirements") ? result["requirements"] : Json::object();
	const auto& o = RequirementsOrder;
	Field(requirements, "progress", r.progress, 0, o);
	Field(requirements, "requiredItems", r.requiredItems, {}, o);
	ListField(requirements, "requiredStatuses", r.requiredStatuses, o, [](Json& item, const auto& s) {
		if(!item.is_object())
			item = Json::object();
		Put(item, "cardId", s.cardId, {"cardId", "requiredStatusId"});
		Put(item, "requiredStatusId", s.requiredStatusId, {"cardId", "requiredStatusId"});
	});
	Field(requirements, "requiredRoomItems", r.requiredRoomItems, {}, o);
	Field(requirements, "requiredCharacters", r.requiredCharacters, {}, o);
	ListField(requirements, "requiredRelations", r.requiredRelations, o, [](Json& item, const auto& s) {
		if(!item.is_object())
			item = Json::object();
		Put(item, "character", s.character, {"character", "moreThen"});
		FloatField(item, "moreThen", s.moreThen, {"character", "moreThen"});
	});
	if(requirements.empty())
		result.erase("requirements");
	else
		Put(result, "requirements", std::move(requirements), ResultOrder);
}

// These calls need not follow the order of the file: each new key is placed by its rank in
// ResultOrder.
void SyncResult(Json& object, const Result& r)
{
	if(!object.is_object())
		object = Json::object();
	const auto& o = ResultOrder;
	// Priority and chance are written even at 0, as every authored result has them.
	Put(object, "priority", r.priority, o);
	Put(object, "chance", r.chance, o);
	SyncRequirements(object, r.requirements);
	Field(object, "changeUniqStatus", r.changeUniqStatus, false, o);
	Field(object, "setUniqForGame", r.setUniqForGame, 0, o);
	Field(object, "progress", r.progress, 0, o);
	Field(object, "daysSpend", r.daysSpend, 0, o);
	FloatField(object, "Security", r.Security, o);
	FloatField(object, "Infuence", r.Infuence, o);
	FloatField(object, "Money", r.Money, o);
	FloatField(object, "Secrecy", r.Secrecy, o);
	Field(object, "SecurMid", r.SecurMid, false, o);
	Field(object, "InfucMid", r.InfucMid, false, o);
	Field(object, "MoneyMid", r.MoneyMid, false, o);
	Field(object, "SecrecyMid", r.SecrecyMid, false, o);
	Field(object, "cID", r.cID, 0, o);
	Field(object, "cStep", r.cStep, 0, o);
	Field(object, "CharacterToDetele", r.CharacterToDetele, std::string(), o);
	Field(object, "CharacterToAdd", r.CharacterToAdd, std::string(), o);
	Field(object, "itemToDetele", r.itemToDetele, 0, o);
	Field(object, "itemToAdd", r.itemToAdd, 0, o);
	Field(object, "eventToDetele", r.eventToDetele, 0, o);
	Field(object, "eventToAdd", r.eventToAdd, 0, o);
	Field(object, "miniGameToStart", r.miniGameToStart, 0, o);
	Field(object, "deathID", r.deathID, 0, o);
	ListField(object, "charactersRelation", r.charactersRelation, o, [](Json& item, const auto& c) {
		if(!item.is_object())
			item = Json::object();
		Put(item, "character", c.character, {"character", "value"});
		FloatField(item, "value", c.value, {"character", "value"});
	});
	ListField(object, "resultEvents", r.resultEvents, o, [](Json& item, const auto& e) {
		if(!item.is_object())
			item = Json::object();
		Put(item, "action", e.action, {"action", "actionArgument"});
		Put(item, "actionArgument", e.actionArgument, {"action", "actionArgument"});
	});
}

// characterName has a place in CardOrder but is not written here, so whatever the file holds for
// it stays as it is.
void SyncCard(Json& object, const Card& card)
{
	if(!object.is_object())
		object = Json::object();
	const auto& o = CardOrder;
	Field(object, "status", card.status, 0, o);
	Json info = object.contains("CardThis") ? object["CardThis"] : Json::object();
	Field(info, "notPushCards", card.CardThis.notPushCards, false, InfoOrder);
	// Written unconditionally, since Load finds a card by this id.
	Put(info, "CardID", card.CardThis.CardID, InfoOrder);
	Field(info, "CardSprite", card.CardThis.CardSprite, std::string(), InfoOrder);
	for(const auto& [key, results] : {std::pair{"CardResultLeft", &card.CardThis.CardResultLeft},
			{"CardResultRight", &card.CardThis.CardResultRight}})
	{
		// Unlike in ListField, an empty list is written as an empty array, so both result keys are
		// always present after a sync.
		Json list = info.contains(key) && info[key].is_array() ? info[key] : Json::array();
		while(list.size() > results->size())
			list.erase(list.size() - 1);
		for(std::size_t i = 0; i < results->size(); ++i)
		{
			if(i >= list.size())
				list.push_back(Json::object());
			SyncResult(list[i], (*results)[i]);
		}
		Put(info, key, std::move(list), InfoOrder);
	}
	// info is a copy, so the edits reach the card only through this call.
	Put(object, "CardThis", std::move(info), o);
	Field(object, "StartCardSound", card.StartCardSound, std::string(), o);
	Field(object, "chance", card.chance, 0, o);
	Field(object, "UniqForGame", card.UniqForGame, false, o);
	Field(object, "UniqForPerson", card.UniqForPerson, false, o);
	Field(object, "addPlayedTime", card.addPlayedTime, 0, o);
	FloatField(object, "progressScale", card.progressScale, o);
	FloatField(object, "playerLifeScale", card.playerLifeScale, o);
	FloatField(object, "complexLifeScale", card.complexLifeScale, o);
	Field(object, "characters", card.characters, {}, o);
	Field(object, "charactersShouldNotBe", card.charactersShouldNotBe, {}, o);
	ListField(object, "requiredCardID", card.requiredCardID, o, [](Json& item, const auto& r) {
		if(!item.is_object())
			item = Json::object();
		Put(item, "cardID", r.cardID, {"cardID", "cardStatus"});
		Put(item, "cardStatus", r.cardStatus, {"cardID", "cardStatus"});
	});
	Field(object, "requiredItemsId", card.requiredItemsId, {}, o);
	Field(object, "requiredInStorageId", card.requiredInStorageId, {}, o);
}

}  // namespace

// Indents with one tab per level and ends with a newline. Changes compares this text with the file
// byte for byte, so a file laid out differently counts as changed even without an edit.
std::string CardFiles::Text(const Json& json)
{
	return json.dump(1, '\t') + "\n";
}

// Starts from nothing and stops at the first bad file. After a failure the files read before it
// are still in memory, so the result must be checked before going on.
bool CardFiles::Load(const std::filesystem::path& contentDir, std::string& error)
{
	_files.clear();
	_where.clear();
	const auto dir = contentDir / "data" / "cards";
	std::vector<std::filesystem::path> paths;
	std::error_code code;
	for(const auto& entry : std::filesystem::directory_iterator(dir, code))
		if(entry.path().extension() == ".json")
			paths.push_back(entry.path());
	if(code)
	{
		error = "Cannot read " + dir.string() + ": " + code.message();
		return false;
	}
	// Directory order is unspecified; sorting makes the order of files repeatable, and with it
	// which record the map points to if an id occurs twice: the last one read.
	std::sort(paths.begin(), paths.end());
	for(const auto& path : paths)
	{
		std::ifstream in(path, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		File file{path.filename().string(), text.str(), Json()};
		// With exceptions turned off, bad JSON comes back as a discarded value, which is tested
		// next.
		file.json = Json::parse(file.text, nullptr, false);
		if(file.json.is_discarded() || !file.json.contains("cards") || !file.json["cards"].is_array())
		{
			error = path.string() + " is not a card file";
			return false;
		}
		const auto& cards = file.json["cards"];
		// Records without a CardID stay in the file but cannot be looked up. _files.size() is the
		// index this file will have once it is pushed below.
		for(std::size_t i = 0; i < cards.size(); ++i)
			if(cards[i].contains("CardThis") && cards[i]["CardThis"].contains("CardID"))
				_where[cards[i]["CardThis"]["CardID"].get<int>()] = {_files.size(), i};
		_files.push_back(std::move(file));
	}
	return true;
}

std::string CardFiles::FileOf(int id) const
{
	const auto found = _where.find(id);
	return found == _where.end() ? std::string() : _files[found->second.first].name;
}

// Changes the record in memory only. It returns false for an unknown id, so a card whose CardID
// was changed is not found under its old record.
bool CardFiles::Sync(const Card& card)
{
	const auto found = _where.find(card.CardThis.CardID);
	if(found == _where.end())
		return false;
	SyncCard(_files[found->second.first].json["cards"][found->second.second], card);
	return true;
}

// Does not look for an existing record with the same id: a second one is added and the map then
// points to it.
void CardFiles::Append(const std::string& name, const Card& card)
{
	auto file = std::find_if(_files.begin(), _files.end(), [&name](const File& f) { return f.name == name; });
	if(file == _files.end())
	{
		// A new file has empty original text, so Changes will report it. The iterator is taken
		// again because push_back may move the vector's storage.
		_files.push_back({name, std::string(), Json{{"cards", Json::array()}}});
		file = _files.end() - 1;
	}
	Json object = Json::object();
	SyncCard(object, card);
	file->json["cards"].push_back(std::move(object));
	_where[card.CardThis.CardID] = {static_cast<std::size_t>(file - _files.begin()), file->json["cards"].size() - 1};
}

std::vector<CardFiles::Change> CardFiles::Changes() const
{
	std::vector<Change> changes;
	for(const auto& file : _files)
	{
		std::string after = Text(file.json);
		if(after != file.text)
			changes.push_back({file.name, file.text, std::move(after)});
	}
	return changes;
}

// Files are replaced one at a time, so a failure leaves the earlier ones already updated. The
// stored original text is not refreshed, so Changes keeps reporting the same files until the next
// Load.
bool CardFiles::Write(const std::filesystem::path& contentDir, std::string& error) const
{
	const auto dir = contentDir / "data" / "cards";
	for(const auto& change : Changes())
	{
		// Written beside and renamed over, so that a file is never left half written.
		const auto path = dir / change.file;
		const auto temporary = dir / (change.file + ".tmp");
		{
			std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
			out << change.after;
			// Flushing brings out errors still held back by buffering before the old file is
			// replaced. The block then closes the stream ahead of the rename.
			if(!out.flush())
			{
				error = "Cannot write " + temporary.string();
				return false;
			}
		}
		std::error_code code;
		std::filesystem::rename(temporary, path, code);
		if(code)
		{
			error = "Cannot replace " + path.string() + ": " + code.message();
			return false;
		}
	}
	return true;
}
