// The card content and the JSON it is read from (paths under content/). A record's id is its
// position; every field may be left out and then takes its default (0, false, "", []), and a field the
// reader does not know is a fault, so a misspelt name never passes silently.
//
// data/cards/<Character>.json - the cards, one file per presenting character ("Assistant.json"),
// the new-director dialogs and other story cards in files of their own:
//   {"cards": [{
//     "CardThis": {"CardID": 24, "CardSprite": "portraits/Assistant", "notPushCards": false,
//                  "CardResultLeft": [Result, ...], "CardResultRight": [Result, ...]},
//     "status": 0, "chance": 100, "UniqForGame": false, "UniqForPerson": false, "addPlayedTime": 0,
//     "progressScale": 0, "playerLifeScale": 0, "complexLifeScale": 0, "StartCardSound": "",
//     "characters": ["Architect"], "charactersShouldNotBe": ["Purifiers"],
//     "requiredCardID": [{"cardID": 14, "cardStatus": -1}],
//     "requiredItemsId": [3], "requiredInStorageId": [5]}]}
//   CardThis.CardID is the card's index in the library: each id is defined once over all the files,
//   and the ids nobody defines are filled with inert cards (status 2, never drawn). Each side needs
//   at least one result. The presenting character comes from the picture (character_sprites.json),
//   so "characterName" is best left out.
// Result:
//   {"priority": 0, "chance": 100,
//    "requirements": {"progress": 0, "requiredItems": [7], "requiredStatuses": [{"cardId": 12,
//                     "requiredStatusId": 3}], "requiredCharacters": [4], "requiredRoomItems": [],
//                     "requiredRelations": [{"character": "Architect", "moreThen": 0.5}]},
//    "Security": 0.1, "Infuence": -0.05, "Money": 0, "Secrecy": 0,
//    "SecurMid": false, "InfucMid": false, "MoneyMid": false, "SecrecyMid": false,
//    "changeUniqStatus": false, "setUniqForGame": 0, "progress": 0, "daysSpend": 0,
//    "cID": 0, "cStep": 0, "CharacterToAdd": "", "CharacterToDetele": "",
//    "itemToAdd": 0, "itemToDetele": 0, "eventToAdd": 0, "eventToDetele": 0,
//    "miniGameToStart": 0, "deathID": 0,
//    "charactersRelation": [{"character": "Architect", "value": 0.1}],
//    "resultEvents": [{"action": "AddCoins", "actionArgument": 5}]}
//   cID (0 = none) must be a defined card, deathID (0 = none) a record of deaths.json.
// data/deaths.json: {"deaths": [{"DeathID": 0, "CardSprite": "deaths/None", "StartCardSound": "",
//   "setStatus": 0}, ...]} - DeathID equals the position; record 0 stands for "no death".
// data/chains.json: {"chains": [{"resetAfterDeath": true, "cardID": 14, "conditionStatus": ">=",
//   "statusValue": 2, "cardsToSetUp": [{"cardID": 14, "setValue": 0}]}]} - the position is the
//   argument of "ResetChain"; conditionStatus is one of "=", ">", "<", ">=", "<=".
// data/forced_cards.json: {"ForcedCardsID": [1084, ...]}
// data/character_sprites.json: {"charNames": [{"characterName": "Assistant",
//   "sprite": "portraits/Assistant"}, ...]}
// data/characters_cards.json: {"CharactersCardsID": {"Assistant": [24, 31, ...]},
//   "CharacterLength": {"Assistant": 43, "Orvan_076": 0, ...}} - the list gives n = 1, 2, ... in
//   order (an id listed twice weighs double); CharacterLength is how many of them the draw uses.
// i18n/character_names.json: {"English": {"Assistant": "Assistant", "": ""}, "Russian": {...}, ...}
//   keyed by the five language names.
// i18n/death_texts.json: {"English": {"1": {"Question": "...", "Left": "...", "Right": "..."}}, ...}
//   every death from 1 up needs the three parts in each language.
//
// Without a data/cards folder the game has no card content yet: the library is empty and the other
// files are read only where present.

#include "content/CardContent.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <span>

#include "content/CharacterContent.h"
#include "content/TextTables.h"
#include "content/TurnCardIds.h"

using platform::ContentReport;
using platform::RecordReader;
using Card = CardRecords::Card;
using Result = CardRecords::Result;

namespace {
// The top-level keys of both i18n files must match one of these letter for letter. DeathTexts()
// also asks for each of them, so a language added here makes all its death texts required at once.
const std::vector<std::string> Languages = {"Russian", "English", "Spanish", "Portuguese", "Indonesian"};
const std::vector<std::string> DeathParts = {"Question", "Left", "Right"};
// Compared as whole strings, so "=>" or " >=" is refused.
const std::vector<std::string> Operators = {"=", ">", "<", ">=", "<="};
// The library is an array as long as the highest id; a stray huge id must not make it enormous.
constexpr int MaxCardId = 9999;

bool IsOneOf(const std::vector<std::string>& list, const std::string& value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

std::string CardName(int id)
{
	return "card " + std::to_string(id);
}

// Reads one record, or a record nested in one, and files every fault under the whole field path
// ("CardThis.CardResultLeft[0].chance") in the outer report.
class Reader
{
public:
	// _read is given _local as its report, not `out`. The faults wait there until the destructor
	// can put the prefix in front of their field names.
	Reader(const nlohmann::json& json, const std::string& file, const std::string& record, std::string prefix,
		ContentReport& out)
		: _read(json, file, record, _local), _prefix(std::move(prefix)), _out(out)
	{
	}
	// Opens a value nested in `outer`. The path grows by one step and a dot: "CardThis." and
	// "CardResultLeft[0]" give "CardThis.CardResultLeft[0].". Faults go straight to the outermost
	// report and not through the outer reader, which would add its prefix a second time.
	Reader(const nlohmann::json& json, const Reader& outer, const std::string& path)
		: Reader(json, outer._read.File(), outer._read.Name(), outer._prefix + path + ".", outer._out)
	{
	}
	// Faults reach the report when the reader goes out of scope, not when they are found. Code
	// that looks at the report must let the reader end first, and the report must outlive it. A
	// nested reader ends before its outer one, so its faults are filed first.
	~Reader()
	{
		// A fault without a field name concerns the whole record. It is filed under the path
		// without its last dot, such as "CardThis", or under an empty field for a top-level
		// record.
		for(const auto& fault : _local.Faults())
			_out.Fault(fault.file, fault.record, fault.field.empty() ? Trimmed() : _prefix + fault.field, fault.reason);
	}
	// A copy would file the same faults again when it is destroyed.
	Reader(const Reader&) = delete;
	Reader& operator=(const Reader&) = delete;

	// Gives the typed getters of RecordReader directly, so read->Int("x") reads a field, while
	// read.Check and read.Fault belong to this class.
	const RecordReader* operator->() const { return &_read; }
	void Fault(const std::string& field, const std::string& reason) const { _read.Fault(field, reason); }
	// A misspelt field would silently take its default; name it instead.
	void Check(std::initializer_list<const char*> known) const
	{
		// A value that is not an object has no field names to compare.
		if(!_read.Json().is_object())
			return;
		for(const auto& item : _read.Json().items())
			if(std::none_of(known.begin(), known.end(), [&](const char* name) { return item.key() == name; }))
				_read.Fault(item.key(), "unknown field");
	}

private:
	// The prefix is either empty or ends in a dot, so cutting one character is enough: "CardThis."
	// becomes "CardThis".
	std::string Trimmed() const
	{
		return _prefix.empty() ? std::string() : _prefix.substr(0, _prefix.size() - 1);
	}

	// Must stay declared before _read: members are built in this order, and _read's constructor is
	// handed _local.
	ContentReport _local;
	RecordReader _read;
	std::string _prefix;
	ContentReport& _out;
};

// Index("requiredCardID", 2) gives "requiredCardID[2]", the zero-based form used in all fault
// paths here.
std::string Index(const char* field, std::size_t i)
{
	return std::string(field) + "[" + std::to_string(i) + "]";
}
}  // namespace

// --- Reading records ---

namespace {
// Reads the array `field` of `outer` through readOne, keeping the order of the entries. Callers
// have to name Record, because it cannot be deduced from the arguments. An entry with faults still
// takes its place in the list, so later entries keep their index.
template<class Record, class ReadOne>
std::vector<Record> ReadList(const Reader& outer, const char* field, ReadOne readOne)
{
	std::vector<Record> list;
	const auto& array = outer->Array(field);
	for(std::size_t i = 0; i < array.size(); ++i)
	{
		// One reader per entry: it ends with the loop turn and files that entry's faults under its
		// own index.
		Reader read(array[i], outer, Index(field, i));
		list.push_back(readOne(read));
	}
	return list;
}

// Expects a reader already opened on the "requirements" object, so that a fault comes out as
// "requirements.progress" and not as a field of the result.
CardRecords::ResultRequirements ReadRequirements(const Reader& read)
{
	read.Check({"progress", "requiredItems", "requiredStatuses", "requiredRoomItems", "requiredCharacters",
		"requiredRelations"});
	CardRecords::ResultRequirements requirements;
	requirements.progress = read->Int("progress");
	requirements.requiredItems = read->IntList("requiredItems");
	requirements.requiredStatuses = ReadList<CardRecords::RequiredStatus>(read, "requiredStatuses",
		[](const Reader& entry)
		{
			entry.Check({"cardId", "requiredStatusId"});
			return CardRecords::RequiredStatus{entry->Int("cardId"), entry->Int("requiredStatusId")};
		});
	requirements.requiredRoomItems = read->IntList("requiredRoomItems");
	requirements.requiredCharacters = read->IntList("requiredCharacters");
	requirements.requiredRelations = ReadList<CardRecords::RelationRequired>(read, "requiredRelations",
		[](const Reader& entry)
		{
			entry.Check({"character", "moreThen"});
			return CardRecords::RelationRequired{entry->String("character"), entry->Float("moreThen")};
		});
	return requirements;
}

// The field names are the content's own spelling, "Infuence" and "CharacterToDetele" included.
// Changing one here would make existing card files report an unknown field. The ids are taken as
// they stand, since the tables they point into may not be read yet; Checker::Side compares them
// later.
Result ReadResult(const Reader& read)
{
	// Keep this list in step with the reads below: a field that is read but not listed here would
	// be reported as unknown in each record that uses it.
	read.Check({"priority", "chance", "requirements", "changeUniqStatus", "setUniqForGame", "progress", "daysSpend",
		"Security", "Infuence", "Money", "Secrecy", "SecurMid", "InfucMid", "MoneyMid", "SecrecyMid", "cID", "cStep",
		"CharacterToDetele", "CharacterToAdd", "itemToDetele", "itemToAdd", "eventToDetele", "eventToAdd",
		"miniGameToStart", "deathID", "charactersRelation", "resultEvents"});
	Result result;
	result.priority = read->Int("priority");
	result.chance = read->Int("chance");
	// Without the field the result keeps default-constructed requirements, and no nested reader is
	// opened.
	if(read->Has("requirements"))
	{
		Reader requirements(read->Object("requirements"), read, "requirements");
		result.requirements = ReadRequirements(requirements);
	}
	result.changeUniqStatus = read->Bool("changeUniqStatus");
	result.setUniqForGame = read->Int("setUniqForGame");
	result.progress = read->Int("progress");
	result.daysSpend = read->Int("daysSpend");
	result.Security = read->Float("Security");
	result.Infuence = read->Float("Infuence");
	result.Money = read->Float("Money");
	result.Secrecy = read->Float("Secrecy");
	result.SecurMid = read->Bool("SecurMid");
	result.InfucMid = read->Bool("InfucMid");
	result.MoneyMid = read->Bool("MoneyMid");
	result.SecrecyMid = read->Bool("SecrecyMid");
	result.cID = read->Int("cID");
	result.cStep = read->Int("cStep");
	result.CharacterToDetele = read->String("CharacterToDetele");
	result.CharacterToAdd = read->String("CharacterToAdd");
	result.itemToDetele = read->Int("itemToDetele");
	result.itemToAdd = read->Int("itemToAdd");
	result.eventToDetele = read->Int("eventToDetele");
	result.eventToAdd = read->Int("eventToAdd");
	result.miniGameToStart = read->Int("miniGameToStart");
	result.deathID = read->Int("deathID");
	result.charactersRelation = ReadList<CardRecords::RelationChange>(read, "charactersRelation",
		[](const Reader& entry)
		{
			entry.Check({"character", "value"});
			return CardRecords::RelationChange{entry->String("character"), entry->Float("value")};
		});
	result.resultEvents = ReadList<CardRecords::ActionEvent>(read, "resultEvents",
		[](const Reader& entry)
		{
			entry.Check({"action", "actionArgument"});
			return CardRecords::ActionEvent{entry->String("action"), entry->Int("actionArgument")};
		});
	return result;
}

// An empty side is not reported here but in Checker::Card, which sees the finished card.
std::vector<Result> ReadSide(const Reader& info, const char* field)
{
	return ReadList<Result>(info, field, [](const Reader& read) { return ReadResult(read); });
}

// Reads one card; returns its id, or -1 when the record gives none.
int ReadCard(const nlohmann::json& json, const std::string& file, std::size_t position, ContentReport& report,
	Card& card)
{
	// `info` is a reference, so the fallback has to be an object that lasts. A static null value
	// serves for records without "CardThis" and spares a copy of the card for the others.
	static const nlohmann::json none;
	const auto& info = json.is_object() && json.contains("CardThis") ? json.at("CardThis") : none;
	// The id is looked up by hand before any reader exists, because the reader needs the record's
	// name for its faults. A missing id, or one that is not a whole number, leaves -1.
	int id = -1;
	if(info.is_object() && info.contains("CardID") && info.at("CardID").is_number_integer())
		id = info.at("CardID").get<int>();
	// Without a usable id the position in the file has to identify the card: the fourth one is
	// called "card at position 3".
	const std::string name = id >= 0 ? CardName(id) : "card at position " + std::to_string(position);

	Reader read(json, file, name, "", report);
	read.Check({"status", "characterName", "CardThis", "StartCardSound", "chance", "UniqForGame", "UniqForPerson",
		"addPlayedTime", "progressScale", "playerLifeScale", "complexLifeScale", "characters", "charactersShouldNotBe",
		"requiredCardID", "requiredItemsId", "requiredInStorageId"});
	card.status = read->Int("status");
	card.characterName = read->String("characterName");
	card.StartCardSound = read->String("StartCardSound");
	card.chance = read->Int("chance");
	card.UniqForGame = read->Bool("UniqForGame");
	card.UniqForPerson = read->Bool("UniqForPerson");
	card.addPlayedTime = read->Int("addPlayedTime");
	card.progressScale = read->Float("progressScale");
	card.playerLifeScale = read->Float("playerLifeScale");
	card.complexLifeScale = read->Float("complexLifeScale");
	card.characters = read->StringList("characters");
	card.charactersShouldNotBe = read->StringList("charactersShouldNotBe");
	card.requiredCardID = ReadList<CardRecords::CardRequired>(read, "requiredCardID",
		[](const Reader& entry)
		{
			entry.Check({"cardID", "cardStatus"});
			return CardRecords::CardRequired{entry->Int("cardID"), entry->Int("cardStatus")};
		});
	card.requiredItemsId = read->IntList("requiredItemsId");
	card.requiredInStorageId = read->IntList("requiredInStorageId");

	// The outer fields have been read by now, so their faults are reported together with this one.
	// The -1 makes ReadCardFile drop the card.
	if(!read->Has("CardThis"))
	{
		read.Fault("CardThis", "is required");
		return -1;
	}
	Reader infoRead(read->Object("CardThis"), read, "CardThis");
	infoRead.Check({"notPushCards", "CardID", "CardSprite", "CardResultLeft", "CardResultRight"});
	card.CardThis.notPushCards = infoRead->Bool("notPushCards");
	card.CardThis.CardID = infoRead->Int("CardID", -1);
	card.CardThis.CardSprite = infoRead->String("CardSprite");
	card.CardThis.CardResultLeft = ReadSide(infoRead, "CardResultLeft");
	card.CardThis.CardResultRight = ReadSide(infoRead, "CardResultRight");
	// Three cases end in -1: no CardID, where `id` is still -1 and is returned at the end; a
	// CardID that is not a whole number; and one out of range. With MaxCardId at 9999, card 9999
	// is accepted and 10000 is refused before the library is sized by it.
	if(!infoRead->Has("CardID"))
		infoRead.Fault("CardID", "is required");
	else if(id < 0 || id > MaxCardId)
	{
		infoRead.Fault("CardID", "must be from 0 to " + std::to_string(MaxCardId));
		return -1;
	}
	return id;
}

// Reads the cards of one card file, each with its id, and the file it came from.
void ReadCardFile(const std::filesystem::path& root, const std::string& file, std::vector<std::pair<int, Card>>& cards,
	std::vector<std::string>& fileOf, ContentReport& report)
{
	// A file that cannot be read or parsed adds no cards, and the caller goes on with the next
	// file.
	const auto json = platform::ReadJsonFile(root, file, report);
	if(!json)
		return;
	if(!json->is_object())
	{
		report.Fault(file, "", "", "must be an object with a \"cards\" list");
		return;
	}
	Reader top(*json, file, "", "", report);
	top.Check({"cards"});
	const auto& list = top->Array("cards");
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		Card card;
		const int id = ReadCard(list[i], file, i, report, card);
		// ReadCard has already filed the reason. A card without a valid id has no place in the
		// library.
		if(id < 0)
			continue;
		// `cards` and `fileOf` grow together, so entry i of both describes the same card.
		// ReadCardFiles relies on this when it names the file of a duplicate.
		cards.emplace_back(id, std::move(card));
		fileOf.push_back(file);
	}
}

// Reads data/cards/*.json in name order; false when there is no card folder at all. `unreadable` is
// set (and the fault reported) when the folder is there but cannot be read as one.
bool ReadCardFiles(const std::filesystem::path& root, CardContent& content, ContentReport& report, bool& unreadable)
{
	const auto folder = root / "data" / "cards";
	std::error_code error;
	// symlink_status looks at the link itself. A "cards" link whose target is gone therefore
	// counts as present and fails the next test, instead of passing for a game without card
	// content.
	if(!std::filesystem::exists(std::filesystem::symlink_status(folder, error)))
		return false;
	// This test follows links. The error code tells a folder that could not be examined from
	// something that is simply not a folder.
	if(!std::filesystem::is_directory(folder, error))
	{
		report.Fault("data/cards", "", "", error ? "cannot be read: " + error.message() : "must be a folder of card files");
		unreadable = true;
		return true;
	}
	// Every entry named *.json is a card file: one that cannot be read (a folder of that name, a link
	// that leads nowhere or round in a loop) is a fault of its own, as is a folder that cannot be listed.
	std::vector<std::string> files;
	// The overloads with an error code do not throw for file system errors. A failed step sets
	// `error`, which ends the loop and is reported after it.
	std::filesystem::directory_iterator entries(folder, error);
	for(; !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
		if(entries->path().extension() == ".json")
			files.push_back("data/cards/" + entries->path().filename().string());
	// A listing that broke off may lack files, so the names gathered so far are not used: missing
	// cards would show up as many false faults elsewhere.
	if(error)
	{
		report.Fault("data/cards", "", "", "cannot be listed: " + error.message());
		unreadable = true;
		return true;
	}
	// Directory order is unspecified. Sorting fixes which of two cards with the same id is kept,
	// and the order of the faults, on each machine.
	std::sort(files.begin(), files.end());

	std::vector<std::pair<int, Card>> cards;
	std::vector<std::string> fileOf;
	for(const auto& file : files)
		ReadCardFile(root, file, cards, fileOf, report);
	// The folder counts as present here, so LoadCardContent still treats the other files as
	// required and goes on to check them. CardsDefault stays as it was.
	if(cards.empty())
	{
		report.Fault("data/cards", "", "", "no cards are defined");
		return true;
	}

	// No id in `cards` is negative, so starting at 0 is enough. The library will have highest + 1
	// places.
	int highest = 0;
	for(const auto& [id, card] : cards)
		highest = std::max(highest, id);
	content.CardsDefault.clear();
	// Each place first gets an inert card that carries its own index as id. With cards 2 and 5
	// defined the library has six places, and 0, 1, 3 and 4 stay inert.
	for(int id = 0; id <= highest; ++id)
		content.CardsDefault.push_back(InertCard(id));
	// Both lists are as long as CardsDefault and share its index. A false entry in `authored`
	// marks an inert filler.
	content.authored.assign(highest + 1, false);
	content.cardFile.assign(highest + 1, std::string());
	for(std::size_t i = 0; i < cards.size(); ++i)
	{
		const int id = cards[i].first;
		// The first card in file-name order keeps the id. A later one is reported under its own
		// file, with the name of the file that already has the id, and is skipped.
		if(content.authored[id])
		{
			report.Fault(fileOf[i], CardName(id), "CardThis.CardID",
				"the id is already used by a card in " + content.cardFile[id]);
			continue;
		}
		// This moves the card out of `cards`, but its id was copied above and fileOf is a separate
		// list, so the lines below can still use both.
		content.CardsDefault[id] = std::move(cards[i].second);
		content.authored[id] = true;
		content.cardFile[id] = fileOf[i];
	}
	return true;
}
}  // namespace

namespace {
// Opens a content file whose top level is an object; nullopt when missing or malformed (reported,
// except a missing file that is optional).
std::optional<nlohmann::json> ReadObjectFile(const std::filesystem::path& root, const std::string& file,
	bool optional, ContentReport& report)
{
	// Optional forgives only a missing file. One that exists is read and checked as strictly as a
	// required one.
	if(optional && !std::filesystem::exists(root / file))
		return std::nullopt;
	// When the file cannot be read this is already nullopt, and the callers return on it without a
	// fault of their own.
	auto json = platform::ReadJsonFile(root, file, report);
	if(json && !json->is_object())
	{
		report.Fault(file, "", "", "must be an object");
		return std::nullopt;
	}
	return json;
}

// Fills DeathDefault, whose index is the death id used by the results and the death texts. It has
// to run before ReadDeathTexts, which takes its id range from the size of this list.
void ReadDeaths(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "data/deaths.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"deaths"});
	const auto& list = top->Array("deaths");
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		Reader read(list[i], file, "death " + std::to_string(i), "", report);
		read.Check({"DeathID", "CardSprite", "StartCardSound", "setStatus"});
		// The default of -1 equals no position, so a record that leaves DeathID out is reported by
		// the test below.
		CardRecords::Death death(read->Int("DeathID", -1), read->String("CardSprite"),
			read->String("StartCardSound"), read->Int("setStatus"));
		if(death.DeathID != static_cast<int>(i))
			read.Fault("DeathID", "must equal the position in the list (" + std::to_string(i) + ")");
		// Kept even when the id is wrong: leaving it out would shift all later records and make
		// their ids wrong too.
		content.DeathDefault.push_back(std::move(death));
	}
}

// A chain's operator and card id are stored as written. Checker::Chains compares them with the
// operators and the card library once everything is read.
void ReadChains(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "data/chains.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"chains"});
	const auto& list = top->Array("chains");
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		Reader read(list[i], file, "chain " + std::to_string(i), "", report);
		read.Check({"resetAfterDeath", "cardID", "conditionStatus", "statusValue", "cardsToSetUp"});
		CardRecords::ChainResetInfo chain;
		chain.resetAfterDeath = read->Bool("resetAfterDeath");
		chain.cardID = read->Int("cardID");
		chain.conditionStatus = read->String("conditionStatus");
		chain.statusValue = read->Int("statusValue");
		chain.cardsToSetUp = ReadList<CardRecords::StatusSetup>(read, "cardsToSetUp",
			[](const Reader& entry)
			{
				entry.Check({"cardID", "setValue"});
				return CardRecords::StatusSetup{entry->Int("cardID"), entry->Int("setValue")};
			});
		content.ChainsToReset.push_back(std::move(chain));
	}
}

void ReadForcedCards(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "data/forced_cards.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"ForcedCardsID"});
	// Replaces the list as a whole. Checker::ForcedCards later looks up each id in the library.
	content.ForcedCardsID = top->IntList("ForcedCardsID");
}

void ReadSprites(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "data/character_sprites.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"charNames"});
	// The rows tie a picture to a character. If the list ends up empty, Checker::Card leaves out
	// its picture test.
	content.charsName.charNames = ReadList<CharacterNameBySprite>(top, "charNames",
		[](const Reader& entry)
		{
			entry.Check({"characterName", "sprite"});
			return CharacterNameBySprite{entry->String("characterName"), entry->String("sprite")};
		});
}

// Builds two tables from one file: the card at each position of a character's list, and how many
// of these cards the draw uses. Whether the two agree is tested in Checker::CharacterCards.
void ReadCharacterCards(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "data/characters_cards.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"CharactersCardsID", "CharacterLength"});
	// The keys are character names and not fixed fields, so they cannot go through Check(). Faults
	// use the character's name as the record instead.
	for(const auto& [name, ids] : top->Object("CharactersCardsID").items())
	{
		if(!ids.is_array())
		{
			report.Fault(file, name, "CharactersCardsID", "must be a list of card ids (n = 1, 2, ...)");
			continue;
		}
		for(std::size_t i = 0; i < ids.size(); ++i)
		{
			// The key is the name with a position counted from 1: [24, 31] for "Assistant" stores
			// 24 under n = 1 and 31 under n = 2. An id listed twice keeps both entries. A bad
			// entry leaves its n empty, and the later ones do not move up.
			if(ids[i].is_number_integer())
				content.CharactersCardsID[{name, static_cast<int>(i) + 1}] = ids[i].get<int>();
			else
				report.Fault(file, name, Index("CharactersCardsID", i), "must be a card id");
		}
	}
	for(const auto& [name, count] : top->Object("CharacterLength").items())
	{
		// Only the type is tested here; a negative or too large count is found in the later check.
		if(count.is_number_integer())
			content.CharacterLength[name] = count.get<int>();
		else
			report.Fault(file, name, "CharacterLength", "must be a whole number of cards");
	}
}

bool IsLanguage(const std::string& name)
{
	return IsOneOf(Languages, name);
}

// The top level is keyed by language and the next level by character, but the table is keyed the
// other way round, with the character first. A bad language or text is reported and skipped, and
// the rest of the file is still read.
void ReadCharacterNames(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "i18n/character_names.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	for(const auto& [language, names] : json->items())
	{
		if(!IsLanguage(language))
		{
			report.Fault(file, language, "", "not a language of the game");
			continue;
		}
		if(!names.is_object())
		{
			report.Fault(file, language, "", "must map character names to display names");
			continue;
		}
		for(const auto& [character, text] : names.items())
		{
			// An empty text is accepted and stored like any other.
			if(text.is_string())
				content.CharacterNameTranslated[{character, language}] = text.get<std::string>();
			else
				report.Fault(file, language, character, "must be a text");
		}
	}
}

// Needs content.DeathDefault to be filled already, because a text is stored only for a death that
// has a record. Missing texts are not noticed here; Checker::DeathTexts looks for them afterwards.
void ReadDeathTexts(const std::filesystem::path& root, bool optional, CardContent& content, ContentReport& report)
{
	const std::string file = "i18n/death_texts.json";
	const auto json = ReadObjectFile(root, file, optional, report);
	if(!json)
		return;
	for(const auto& [language, deaths] : json->items())
	{
		if(!IsLanguage(language))
		{
			report.Fault(file, language, "", "not a language of the game");
			continue;
		}
		if(!deaths.is_object())
		{
			report.Fault(file, language, "", "must map death ids to texts");
			continue;
		}
		for(const auto& [key, parts] : deaths.items())
		{
			const std::string record = language + " death " + key;
			// A key that is not an id becomes -1 and fails the same range test as an unknown id.
			// With three death records the ids 1 and 2 are accepted; 0 is refused because that
			// record stands for "no death".
			const int id = ParseIdKey(key).value_or(-1);
			if(id < 1 || id >= static_cast<int>(content.DeathDefault.size()))
			{
				report.Fault(file, record, "", "no death record has this id");
				continue;
			}
			if(!parts.is_object())
			{
				report.Fault(file, record, "", "must map \"Question\", \"Left\" and \"Right\" to texts");
				continue;
			}
			for(const auto& [part, text] : parts.items())
			{
				// The part becomes a piece of the lookup key, so a misspelt one would be stored
				// where nobody asks for it. Its name is therefore tested before its value.
				if(!IsOneOf(DeathParts, part))
					report.Fault(file, record, part, "unknown part (\"Question\", \"Left\" or \"Right\")");
				else if(!text.is_string())
					report.Fault(file, record, part, "must be a text");
				else
					content.DeathTranslaitedText[{id, part, language}] = text.get<std::string>();
			}
		}
	}
}
}  // namespace

// The filler for an id that no file defines. Status 2 keeps it out of the draw, and its CardID
// equals its index as for real cards. One default result on each side keeps the rule that a side
// has at least one.
CardRecords::Card InertCard(int id)
{
	Card card;
	card.status = 2;
	card.CardThis.CardID = id;
	card.CardThis.CardResultLeft.emplace_back();
	card.CardThis.CardResultRight.emplace_back();
	return card;
}

// Reads a single content file by its path under the root, without the checks across files. The
// return value says whether the path belongs to the card content, not whether the reading went
// well: a broken deaths.json still gives true, with its faults in the report.
bool ReadCardContentFile(const std::filesystem::path& root, const std::string& relative, CardContent& content,
	ContentReport& report)
{
	using FileReader = void (*)(const std::filesystem::path&, bool, CardContent&, ContentReport&);
	// The readers share one signature so that they fit this table. A new content file needs a row
	// here and a call in LoadCardContent.
	static const std::pair<const char*, FileReader> tables[] = {
		{"data/deaths.json", ReadDeaths},
		{"data/chains.json", ReadChains},
		{"data/forced_cards.json", ReadForcedCards},
		{"data/character_sprites.json", ReadSprites},
		{"data/characters_cards.json", ReadCharacterCards},
		{"i18n/character_names.json", ReadCharacterNames},
		{"i18n/death_texts.json", ReadDeathTexts},
	};
	for(const auto& [file, read] : tables)
		if(relative == file)
		{
			// Not optional: the caller asked for this very file, so its absence is a fault.
			read(root, false, content, report);
			return true;
		}
	// Searching backwards from position 0 can match only at the start, which makes this a prefix
	// test.
	if(relative.rfind("data/cards/", 0) != 0)
		return false;
	std::vector<std::pair<int, Card>> cards;
	std::vector<std::string> fileOf;
	ReadCardFile(root, relative, cards, fileOf, report);
	// The cards are appended in file order, so here the index is not the card id, and `authored`
	// and `cardFile` are not filled. ValidateCardContent relies on all three and expects the
	// layout made by ReadCardFiles.
	for(auto& [id, card] : cards)
		content.CardsDefault.push_back(std::move(card));
	return true;
}

// Loads the whole card content in a fixed order: the cards first, since they decide whether the
// other files are required, then the tables, then the checks between them. Faults are collected in
// the report and do not stop the load, except when the card folder itself is unreadable.
void LoadCardContent(const std::filesystem::path& root, const CharacterTable& roster, CardContent& content,
	ContentReport& report, std::span<const int> namedIds)
{
	bool unreadable = false;
	content.present = ReadCardFiles(root, content, report, unreadable);
	// Without the cards every reference to one would be a fault of its own: the one fault says it all.
	if(unreadable)
		return;
	// With a card folder each of the seven files below must exist. Without one, a missing file is
	// passed over silently.
	const bool optional = !content.present;
	ReadDeaths(root, optional, content, report);
	ReadChains(root, optional, content, report);
	ReadForcedCards(root, optional, content, report);
	ReadSprites(root, optional, content, report);
	ReadCharacterCards(root, optional, content, report);
	ReadCharacterNames(root, optional, content, report);
	ReadDeathTexts(root, optional, content, report);
	// Has to follow all the reads, because it compares the tables with each other and with the
	// roster.
	ValidateCardContent(content, roster, report);
	// Without card content none of the named ids could be found, and each would be reported for
	// nothing.
	if(content.present)
		CheckNamedCardIds(content, namedIds, "the turn", report);
}

// --- Checking the whole ---

namespace {
const char* const CharactersCardsFile = "data/characters_cards.json";

// Compares the loaded tables with each other and files what does not fit; it changes nothing in
// the content. An empty roster turns off the tests of character names and ids, since otherwise
// each mention of a character would be a fault.
class Checker
{
public:
	Checker(const CardContent& content, const CharacterTable& roster, ContentReport& report)
		: _content(content), _roster(roster), _report(report)
	{
	}

	// `index` must lie within CardsDefault. The caller passes authored cards, because an inert one
	// has no picture set and would fail the picture test.
	void Card(int index)
	{
		const CardRecords::Card& card = _content.CardsDefault[index];
		const std::string file = FileOf(index);
		const std::string name = CardName(index);
		// Fixes the file and the card name for all faults of this card. The helpers below receive
		// it and add just the field and the reason. It refers to local variables, so it must not
		// outlive this call.
		auto fault = [&](const std::string& field, const std::string& reason) { _report.Fault(file, name, field, reason); };

		// The library is looked up by index, so a card with another id would be found under the
		// wrong number. ReadCardFiles keeps the rule by placing each card at its own id.
		if(card.CardThis.CardID != index)
			fault("CardThis.CardID", "is " + std::to_string(card.CardThis.CardID) + " but the card stands at index "
				+ std::to_string(index) + "; the id must be the index");
		if(card.CardThis.CardResultLeft.empty())
			fault("CardThis.CardResultLeft", "a side needs at least one result");
		if(card.CardThis.CardResultRight.empty())
			fault("CardThis.CardResultRight", "a side needs at least one result");
		// Skipped when there are no picture rows at all; otherwise a missing or empty
		// character_sprites.json would add a fault for each card.
		if(!_content.charsName.charNames.empty() && !HasSprite(card.CardThis.CardSprite))
			fault("CardThis.CardSprite", "\"" + card.CardThis.CardSprite
				+ "\" is in no row of data/character_sprites.json, so the card has no character");
		// There is no "none" value here, unlike a result's cID: an entry with cardID 0 is looked
		// up as card 0.
		for(std::size_t i = 0; i < card.requiredCardID.size(); ++i)
			if(!_content.IsAuthoredCard(card.requiredCardID[i].cardID))
				fault(Index("requiredCardID", i) + ".cardID", NotACard(card.requiredCardID[i].cardID));
		CharacterNames(card.characters, "characters", fault);
		CharacterNames(card.charactersShouldNotBe, "charactersShouldNotBe", fault);
		Side(card.CardThis.CardResultLeft, "CardThis.CardResultLeft", fault);
		Side(card.CardThis.CardResultRight, "CardThis.CardResultRight", fault);
	}

	void Chains()
	{
		for(std::size_t i = 0; i < _content.ChainsToReset.size(); ++i)
		{
			const auto& chain = _content.ChainsToReset[i];
			const std::string name = "chain " + std::to_string(i);
			if(!IsOneOf(Operators, chain.conditionStatus))
				_report.Fault("data/chains.json", name, "conditionStatus",
					"\"" + chain.conditionStatus + "\" is not one of =, >, <, >=, <=");
			// IsAuthoredCard and not a mere range test, so that an id filled with an inert card
			// counts as missing as well.
			if(!_content.IsAuthoredCard(chain.cardID))
				_report.Fault("data/chains.json", name, "cardID", NotACard(chain.cardID));
		}
	}

	void ForcedCards()
	{
		for(std::size_t i = 0; i < _content.ForcedCardsID.size(); ++i)
			if(!_content.IsAuthoredCard(_content.ForcedCardsID[i]))
				_report.Fault("data/forced_cards.json", "", Index("ForcedCardsID", i), NotACard(_content.ForcedCardsID[i]));
	}

	// Tests the card lists and the lengths against each other in both directions: a character with
	// cards but no length, and a length that the list cannot fill.
	void CharacterCards()
	{
		// How many cards each character has in the table, counted while the ids are tested. Names
		// without a card do not appear.
		std::map<std::string, int> entries;
		for(const auto& [key, id] : _content.CharactersCardsID)
		{
			++entries[key.first];
			// The key counts from 1 and the file's list from 0, so n = 3 is reported as
			// "CharactersCardsID[2]".
			if(!_content.IsAuthoredCard(id))
				_report.Fault(CharactersCardsFile, key.first, Index("CharactersCardsID", key.second - 1), NotACard(id));
		}
		for(const auto& [name, count] : entries)
			if(!_content.CharacterLength.contains(name))
				_report.Fault(CharactersCardsFile, name, "CharacterLength",
					"the character has cards but no length, so none of them is ever drawn");
		// A length may be smaller than the list, and the draw then leaves out the rest. With 43
		// cards listed, 0 to 43 pass and 44 is reported. A length of 0 without a list passes too.
		for(const auto& [name, length] : _content.CharacterLength)
		{
			const auto listed = entries.find(name);
			const int count = listed == entries.end() ? 0 : listed->second;
			if(length < 0 || length > count)
				_report.Fault(CharactersCardsFile, name, "CharacterLength", "is " + std::to_string(length)
					+ " but the character lists " + std::to_string(count) + " cards");
			// A name with length 0 brings no cards, so it may be missing from the roster.
			if(length > 0 && !_roster.characters.empty() && !_roster.HasName(name))
				_report.Fault(CharactersCardsFile, name, "", "no character of data/characters.json has this name");
		}
	}

	void DeathTexts()
	{
		// Starts at 1 because record 0 stands for "no death" and needs no text. Three death
		// records give two ids, each with five languages and three parts, so 30 texts must exist.
		// Each missing one is a fault of its own.
		for(std::size_t id = 1; id < _content.DeathDefault.size(); ++id)
			for(const auto& language : Languages)
				for(const auto& part : DeathParts)
					if(!_content.DeathTranslaitedText.contains({static_cast<int>(id), part, language}))
						_report.Fault("i18n/death_texts.json", language + " death " + std::to_string(id), part,
							"is missing");
	}

private:
	std::string FileOf(int index) const
	{
		// cardFile may be shorter than the library when the cards were not read by ReadCardFiles.
		// The folder then stands in for the file name.
		if(index < static_cast<int>(_content.cardFile.size()) && !_content.cardFile[index].empty())
			return _content.cardFile[index];
		return "data/cards";
	}

	std::string NotACard(int id) const
	{
		return "card " + std::to_string(id) + " is not in the card library";
	}

	bool HasSprite(const std::string& sprite) const
	{
		// The picture path must match a row exactly, including upper and lower case.
		return std::any_of(_content.charsName.charNames.begin(), _content.charsName.charNames.end(),
			[&](const CharacterNameBySprite& row) { return row.sprite == sprite; });
	}

	// Fault is a template parameter so that the lambda from Card() can be passed as it is.
	template<class Fault>
	void CharacterNames(const std::vector<std::string>& names, const char* field, const Fault& fault) const
	{
		if(_roster.characters.empty())
			return;
		for(std::size_t i = 0; i < names.size(); ++i)
			if(!_roster.HasName(names[i]))
				fault(Index(field, i), "\"" + names[i] + "\" is no character of data/characters.json");
	}

	template<class Fault>
	void Side(const std::vector<Result>& side, const std::string& field, const Fault& fault) const
	{
		// Converted to a signed number so that it compares properly with a deathID, which may be
		// negative.
		const int deaths = static_cast<int>(_content.DeathDefault.size());
		for(std::size_t i = 0; i < side.size(); ++i)
		{
			const Result& result = side[i];
			const std::string at = field + "[" + std::to_string(i) + "].";
			// 0 means that no card follows, so it is not looked up, even if card 0 exists.
			if(result.cID != 0 && !_content.IsAuthoredCard(result.cID))
				fault(at + "cID", NotACard(result.cID));
			// Valid ids run from 1 to deaths - 1: with three records, 3 and -1 are reported, while
			// 0 means no death.
			if(result.deathID != 0 && (result.deathID < 0 || result.deathID >= deaths))
				fault(at + "deathID", "death " + std::to_string(result.deathID) + " is not in data/deaths.json");
			// The remaining tests need the roster. The card and death ids above do not, so they
			// stay in front of this line.
			if(_roster.characters.empty())
				continue;
			// The loop goes over addresses so that the fault can tell the two fields apart even
			// when both hold the same name. An empty name means that no character is added or
			// removed.
			for(const auto* name : {&result.CharacterToAdd, &result.CharacterToDetele})
				if(!name->empty() && !_roster.HasName(*name))
					fault(at + (name == &result.CharacterToAdd ? "CharacterToAdd" : "CharacterToDetele"),
						"\"" + *name + "\" is no character of data/characters.json");
			const auto& required = result.requirements.requiredCharacters;
			// Character ids count from 1, so the size of the roster is itself a valid id: with 50
			// characters, 1 to 50 pass and 0 and 51 are reported.
			for(std::size_t k = 0; k < required.size(); ++k)
				if(required[k] < 1 || required[k] > static_cast<int>(_roster.characters.size()))
					fault(at + Index("requirements.requiredCharacters", k),
						"character " + std::to_string(required[k]) + " is not in data/characters.json");
		}
	}

	// References, not copies: the content, the roster and the report must outlive the checker.
	const CardContent& _content;
	const CharacterTable& _roster;
	ContentReport& _report;
};
}  // namespace

// Expects CardsDefault to be indexed by card id and IsAuthoredCard to tell real cards from
// fillers, as ReadCardFiles leaves them. Fillers are skipped. The tables are checked even when
// there are no cards.
void ValidateCardContent(const CardContent& content, const CharacterTable& roster, ContentReport& report)
{
	Checker check(content, roster, report);
	for(int id = 0; id < static_cast<int>(content.CardsDefault.size()); ++id)
		if(content.IsAuthoredCard(id))
			check.Card(id);
	check.Chains();
	check.ForcedCards();
	check.CharacterCards();
	check.DeathTexts();
}

// Checks ids that the program names itself, which no content file mentions. `who` begins the
// reason, as in "the turn names this card but no card file defines it". An empty span reports
// nothing.
void CheckNamedCardIds(const CardContent& content, std::span<const int> ids, const std::string& who,
	ContentReport& report)
{
	for(const int id : ids)
		if(!content.IsAuthoredCard(id))
			report.Fault("data/cards", CardName(id), "", who + " names this card but no card file defines it");
}

// The same check for the fixed list TurnCardIds, for callers that have loaded content but pass no
// ids of their own.
void CheckTurnCardIds(const CardContent& content, ContentReport& report)
{
	CheckNamedCardIds(content, TurnCardIds, "the turn", report);
}
