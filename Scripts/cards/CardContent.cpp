/*
 * Reads the cards, deaths, chains, sprites and translations from JSON files under the content root
 * into one CardContent. LoadCardContent runs one reader per file or folder, then validates the
 * result as a whole. Wrong input does not stop the load: it is filed in the shared ContentReport,
 * and reading goes on with the next entry or file. Records are read through Reader, which gathers
 * faults locally and files them under their full field path when it is destroyed. Cards end up in
 * a list indexed by card id, with inert cards in the gaps. Death texts are checked against the
 * deaths already loaded, so the order of the readers matters.
 */
#include "cards/CardContent.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "cards/TurnCardIds.h"
#include "characters/CharacterUnlock.h"

using platform::ContentReport;
using platform::RecordReader;
using Card = PullController::Card;
using Result = PullController::Result;

namespace {
// Top-level keys of the i18n files must match one of these exactly, including case; other keys are
// faulted and their texts skipped.
const std::vector<std::string> Languages = {"Russian", "English", "Spanish", "Portuguese", "Indonesian"};
const std::vector<std::string> DeathParts = {"Question", "Left", "Right"};
const std::vector<std::string> Operators = {"=", ">", "<", ">=", "<="};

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
	// _read reports into _local instead of out, because its faults carry only the bare field name;
	// the destructor adds the prefix.
	Reader(const nlohmann::json& json, const std::string& file, const std::string& record, std::string prefix,
		ContentReport& out)
		: _read(json, file, record, _local), _prefix(std::move(prefix)), _out(out)
	{
	}
	// A nested reader keeps the file and record name of the outer one and extends its path.
	// Reading "CardResultLeft[0]" inside "CardThis." gives the prefix
	// "CardThis.CardResultLeft[0].".
	Reader(const nlohmann::json& json, const Reader& outer, const std::string& path)
		: Reader(json, outer._read.File(), outer._read.Name(), outer._prefix + path + ".", outer._out)
	{
	}
	// Faults reach the outer report only here, so a Reader has to go out of scope before the
	// report is looked at. A nested reader dies first, and its faults are therefore filed ahead of
	// those of the reader around it. A fault without a field is about the nested object itself and
	// gets the path without its last dot.
	~Reader()
	{
		for(const auto& fault : _local.Faults())
			_out.Fault(fault.file, fault.record, fault.field.empty() ? Trimmed() : _prefix + fault.field, fault.reason);
	}
	// A copy would file the same faults a second time when it is destroyed.
	Reader(const Reader&) = delete;
	Reader& operator=(const Reader&) = delete;

	const RecordReader* operator->() const { return &_read; }
	void Fault(const std::string& field, const std::string& reason) const { _read.Fault(field, reason); }
	// A misspelt field would silently take its default; name it instead.
	void Check(std::initializer_list<const char*> known) const
	{
		// items() on a list would hand out the indexes as keys, and each would be reported as an
		// unknown field.
		if(!_read.Json().is_object())
			return;
		for(const auto& item : _read.Json().items())
			if(std::none_of(known.begin(), known.end(), [&](const char* name) { return item.key() == name; }))
				_read.Fault(item.key(), "unknown field");
	}

private:
	std::string Trimmed() const
	{
		return _prefix.empty() ? std::string() : _prefix.substr(0, _prefix.size() - 1);
	}

	// _local must stay declared before _read: members are built in this order, and _read is given
	// _local in the constructor.
	ContentReport _local;
	RecordReader _read;
	std::string _prefix;
	ContentReport& _out;
};

std::string Index(const char* field, std::size_t i)
{
	return std::string(field) + "[" + std::to_string(i) + "]";
}
}  // namespace

// --- Reading records ---

namespace {
// Reads a list of nested records in file order. Each entry gets its own Reader, so its faults name
// the position, as in "requiredCardID[2].cardID". An entry with faults is still added, which keeps
// the positions in the result equal to those in the file.
template<class Record, class ReadOne>
std::vector<Record> ReadList(const Reader& outer, const char* field, ReadOne readOne)
{
	std::vector<Record> list;
	const auto& array = outer->Array(field);
	for(std::size_t i = 0; i < array.size(); ++i)
	{
		Reader read(array[i], outer, Index(field, i));
		list.push_back(readOne(read));
	}
	return list;
}

PullController::ResultRequirements ReadRequirements(const Reader& read)
{
	// The names given to Check must cover the fields read below. A field that is read but not
	// listed here is reported as unknown whenever a file uses it.
	read.Check({"progress", "requiredItems", "requiredStatuses", "requiredRoomItems", "requiredCharacters",
		"requiredRelations"});
	PullController::ResultRequirements requirements;
	requirements.progress = read->Int("progress");
	requirements.requiredItems = read->IntList("requiredItems");
	requirements.requiredStatuses = ReadList<PullController::RequiredStatus>(read, "requiredStatuses",
		[](const Reader& entry)
		{
			entry.Check({"cardId", "requiredStatusId"});
			return PullController::RequiredStatus{entry->Int("cardId"), entry->Int("requiredStatusId")};
		});
	requirements.requiredRoomItems = read->IntList("requiredRoomItems");
	requirements.requiredCharacters = read->IntList("requiredCharacters");
	requirements.requiredRelations = ReadList<PullController::RelationRequired>(read, "requiredRelations",
		[](const Reader& entry)
		{
			entry.Check({"character", "moreThen"});
			return PullController::RelationRequired{entry->String("character"), entry->Float("moreThen")};
		});
	return requirements;
}

Result ReadResult(const Reader& read)
{
	// These spellings, "Infuence" and "CharacterToDetele" among them, are the keys used in the
	// files. Correcting one here without changing the content makes Check reject the existing
	// records.
	read.Check({"priority", "chance", "requirements", "changeUniqStatus", "setUniqForGame", "progress", "daysSpend",
		"Security", "Infuence", "Money", "Secrecy", "SecurMid", "InfucMid", "MoneyMid", "SecrecyMid", "cID", "cStep",
		"CharacterToDetele", "CharacterToAdd", "itemToDetele", "itemToAdd", "eventToDetele", "eventToAdd",
		"miniGameToStart", "deathID", "charactersRelation", "resultEvents"});
	Result result;
	result.priority = read->Int("priority");
	result.chance = read->Int("chance");
	// A result without this object keeps the default requirements. The nested reader lives only
	// inside the block, so its faults are filed before the rest of the result is read.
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
	result.charactersRelation = ReadList<PullController::RelationChange>(read, "charactersRelation",
		[](const Reader& entry)
		{
			entry.Check({"character", "value"});
			return PullController::RelationChange{entry->String("character"), entry->Float("value")};
		});
	result.resultEvents = ReadList<PullController::ActionEvent>(read, "resultEvents",
		[](const Reader& entry)
		{
			entry.Check({"action", "actionArgument"});
			return PullController::ActionEvent{entry->String("action"), entry->Int("actionArgument")};
		});
	return result;
}

// Left and right answers have the same format, so both go through here and differ only in the
// field name that appears in the fault paths.
std::vector<Result> ReadSide(const Reader& info, const char* field)
{
	return ReadList<Result>(info, field, [](const Reader& read) { return ReadResult(read); });
}

// Reads one card; returns its id, or -1 when the record gives none.
int ReadCard(const nlohmann::json& json, const std::string& file, std::size_t position, ContentReport& report,
	Card& card)
{
	// The id is looked up before any Reader exists, because the record name under which the faults
	// are filed is made from it. Without a usable id the zero-based position is used instead: the
	// third entry of a file becomes "card at position 2".
	const auto& info = json.is_object() && json.contains("CardThis") ? json.at("CardThis") : nlohmann::json();
	int id = -1;
	if(info.is_object() && info.contains("CardID") && info.at("CardID").is_number_integer())
		id = info.at("CardID").get<int>();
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
	card.requiredCardID = ReadList<PullController::CardRequired>(read, "requiredCardID",
		[](const Reader& entry)
		{
			entry.Check({"cardID", "cardStatus"});
			return PullController::CardRequired{entry->Int("cardID"), entry->Int("cardStatus")};
		});
	card.requiredItemsId = read->IntList("requiredItemsId");
	card.requiredInStorageId = read->IntList("requiredInStorageId");

	// Without CardThis there is no id and so no slot for the card. The -1 makes ReadCardFiles drop
	// it, and the fault filed here says why.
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
	// A missing CardID and an unusable one get different reasons. The second case covers a
	// negative number and a value that is not an integer, since both leave id below 0.
	if(!infoRead->Has("CardID"))
		infoRead.Fault("CardID", "is required");
	else if(id < 0)
		infoRead.Fault("CardID", "must be 0 or more");
	// Faults in other fields do not change the returned id, so a card with a bad chance, for
	// example, still takes its slot and can be checked with the rest.
	return id;
}

// Works in two passes. The first reads the cards of all files, the second places them by id,
// because the size of the list is known only once the highest id has been seen.
void ReadCardFiles(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const auto folder = root / "data" / "cards";
	if(!std::filesystem::is_directory(folder))
	{
		report.Fault("data/cards", "", "", "the card folder is missing");
		return;
	}
	std::vector<std::string> files;
	for(const auto& entry : std::filesystem::directory_iterator(folder))
		if(entry.is_regular_file() && entry.path().extension() == ".json")
			files.push_back("data/cards/" + entry.path().filename().string());
	// directory_iterator gives the files in no fixed order. Sorting makes the order of the faults,
	// and the winner among cards with the same id, the same on each machine.
	std::sort(files.begin(), files.end());

	// cards and fileOf run in parallel: entry i of fileOf is the file that cards[i] came from.
	// They must be appended to together.
	std::vector<std::pair<int, Card>> cards;
	std::vector<std::string> fileOf;
	for(const auto& file : files)
	{
		// An unreadable file is passed over, so the cards of the other files are still loaded.
		const auto json = platform::ReadJsonFile(root, file, report);
		if(!json)
			continue;
		Reader top(*json, file, "", "", report);
		top.Check({"cards"});
		const auto& list = top->Array("cards");
		for(std::size_t i = 0; i < list.size(); ++i)
		{
			Card card;
			const int id = ReadCard(list[i], file, i, report, card);
			// ReadCard has already filed the reason, so the card is dropped without another fault.
			if(id < 0)
				continue;
			cards.emplace_back(id, std::move(card));
			fileOf.push_back(file);
		}
	}
	// Leaves before the content is touched; the code below would otherwise make a single inert
	// card 0 out of an empty list.
	if(cards.empty())
	{
		report.Fault("data/cards", "", "", "no cards are defined");
		return;
	}

	// Ids may have gaps. With cards 0, 3 and 5 the highest is 5, so six slots are made, and 1, 2
	// and 4 stay inert. This keeps the position in CardsDefault equal to the card's id.
	int highest = 0;
	for(const auto& [id, card] : cards)
		highest = std::max(highest, id);
	content.CardsDefault.clear();
	for(int id = 0; id <= highest; ++id)
		content.CardsDefault.push_back(InertCard(id));
	// authored tells real cards from the inert fillers and also serves to find duplicates below;
	// cardFile stays empty for a filler.
	content.authored.assign(highest + 1, false);
	content.cardFile.assign(highest + 1, std::string());
	for(std::size_t i = 0; i < cards.size(); ++i)
	{
		const int id = cards[i].first;
		// The first card with an id keeps the slot. If a.json and b.json both define card 7, the
		// one in a.json stays and the fault is filed against b.json, naming a.json as the holder.
		if(content.authored[id])
		{
			report.Fault(fileOf[i], CardName(id), "CardThis.CardID",
				"the id is already used by a card in " + content.cardFile[id]);
			continue;
		}
		content.CardsDefault[id] = std::move(cards[i].second);
		content.authored[id] = true;
		content.cardFile[id] = fileOf[i];
	}
}
}  // namespace

namespace {
// Opens a content file whose top level is an object; nullopt when missing or malformed (reported).
std::optional<nlohmann::json> ReadObjectFile(const std::filesystem::path& root, const std::string& file,
	ContentReport& report)
{
	auto json = platform::ReadJsonFile(root, file, report);
	// The callers go through the top level by key, so a list or a plain value is turned into a
	// fault and nullopt here, and they need only one test.
	if(json && !json->is_object())
	{
		report.Fault(file, "", "", "must be an object");
		return std::nullopt;
	}
	return json;
}

// Deaths are appended, so DeathDefault has to be empty on entry for the position of a record to
// equal its DeathID.
void ReadDeaths(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "data/deaths.json";
	const auto json = ReadObjectFile(root, file, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"deaths"});
	const auto& list = top->Array("deaths");
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		Reader read(list[i], file, "death " + std::to_string(i), "", report);
		read.Check({"DeathID", "CardSprite", "StartCardSound", "setStatus"});
		// DeathID defaults to -1, which matches no position, so a record without one is caught by
		// the check below.
		PullController::Death death(read->Int("DeathID", -1), read->String("CardSprite"),
			read->String("StartCardSound"), read->Int("setStatus"));
		// A wrong DeathID is reported, but the record is still added. Dropping it would shift the
		// later deaths and make them fail the same check.
		if(death.DeathID != static_cast<int>(i))
			read.Fault("DeathID", "must equal the position in the list (" + std::to_string(i) + ")");
		content.DeathDefault.push_back(std::move(death));
	}
}

// Chains have no id of their own, so faults name them by position, as in "chain 4". They are
// appended to ChainsToReset in file order.
void ReadChains(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "data/chains.json";
	const auto json = ReadObjectFile(root, file, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"chains"});
	const auto& list = top->Array("chains");
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		Reader read(list[i], file, "chain " + std::to_string(i), "", report);
		read.Check({"resetAfterDeath", "cardID", "conditionStatus", "statusValue", "cardsToSetUp"});
		PullController::ChainResetInfo chain;
		chain.resetAfterDeath = read->Bool("resetAfterDeath");
		chain.cardID = read->Int("cardID");
		chain.conditionStatus = read->String("conditionStatus");
		chain.statusValue = read->Int("statusValue");
		chain.cardsToSetUp = ReadList<PullController::StatusSetup>(read, "cardsToSetUp",
			[](const Reader& entry)
			{
				entry.Check({"cardID", "setValue"});
				return PullController::StatusSetup{entry->Int("cardID"), entry->Int("setValue")};
			});
		content.ChainsToReset.push_back(std::move(chain));
	}
}

void ReadForcedCards(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "data/forced_cards.json";
	const auto json = ReadObjectFile(root, file, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"ForcedCardsID"});
	content.ForcedCardsID = top->IntList("ForcedCardsID");
}

void ReadSprites(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "data/character_sprites.json";
	const auto json = ReadObjectFile(root, file, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"charNames"});
	content.charsName.charNames = ReadList<CharacterNameBySprite>(top, "charNames",
		[](const Reader& entry)
		{
			entry.Check({"characterName", "sprite"});
			return CharacterNameBySprite{entry->String("characterName"), entry->String("sprite")};
		});
}

void ReadCharacterCards(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "data/characters_cards.json";
	const auto json = ReadObjectFile(root, file, report);
	if(!json)
		return;
	Reader top(*json, file, "", "", report);
	top.Check({"CharactersCardsID", "CharacterLength"});
	// Card ids are stored under the character's name and a number n that starts at 1, not 0. The
	// list [12, 40] is stored as {name, 1} = 12 and {name, 2} = 40.
	for(const auto& [name, ids] : top->Object("CharactersCardsID").items())
	{
		if(!ids.is_array())
		{
			report.Fault(file, name, "CharactersCardsID", "must be a list of card ids (n = 1, 2, ...)");
			continue;
		}
		for(std::size_t i = 0; i < ids.size(); ++i)
		{
			// A bad entry leaves its n without a card instead of moving the later ones down: in
			// [12, "x", 40] the 40 is still number 3.
			if(ids[i].is_number_integer())
				content.CharactersCardsID[{name, static_cast<int>(i) + 1}] = ids[i].get<int>();
			else
				report.Fault(file, name, Index("CharactersCardsID", i), "must be a card id");
		}
	}
	// The length comes from the file as it stands and is not compared here with the number of ids
	// read above.
	for(const auto& [name, count] : top->Object("CharacterLength").items())
	{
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

void ReadCharacterNames(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "i18n/character_names.json";
	const auto json = ReadObjectFile(root, file, report);
	if(!json)
		return;
	// The file maps a language to an object of character and display name, while the table is
	// keyed by character first and language second.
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
			if(text.is_string())
				content.CharacterNameTranslated[{character, language}] = text.get<std::string>();
			else
				report.Fault(file, language, character, "must be a text");
		}
	}
}

// Needs DeathDefault already filled, because it is the measure for which ids exist. If the deaths
// were not loaded, each id in this file is reported as having no record.
void ReadDeathTexts(const std::filesystem::path& root, CardContent& content, ContentReport& report)
{
	const std::string file = "i18n/death_texts.json";
	const auto json = ReadObjectFile(root, file, report);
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
			int id = -1;
			// JSON keys are strings, so the id has to be parsed. stoi throws on "abc" and on a
			// number too large for int, but accepts "12a" as 12; comparing used with the length of
			// the key rejects that too. All these cases end as -1.
			try
			{
				std::size_t used = 0;
				id = std::stoi(key, &used);
				if(used != key.size())
					id = -1;
			}
			catch(const std::exception&)
			{
				id = -1;
			}
			// Id 0 is refused as well, although the list of deaths starts at position 0. With five
			// deaths, ids 1 to 4 may have texts.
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
			// Texts are stored one by one, so a wrong part costs only itself. A part that is left
			// out is not reported here.
			for(const auto& [part, text] : parts.items())
			{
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

// Fills an id that no card uses. Status 2 makes CardID refuse it in a draw, and the one default
// result on each side keeps both result lists from being empty.
PullController::Card InertCard(int id)
{
	Card card;
	card.status = 2;
	card.CardThis.CardID = id;
	card.CardThis.CardResultLeft.emplace_back();
	card.CardThis.CardResultRight.emplace_back();
	return card;
}

// ReadDeathTexts must come after ReadDeaths, whose list it checks ids against, and the validation
// comes last because it looks at the finished content. A reader that gives up does not stop the
// others, so one run reports the faults of all the files.
void LoadCardContent(const std::filesystem::path& root, const CharacterTable& roster, CardContent& content,
	ContentReport& report)
{
	ReadCardFiles(root, content, report);
	ReadDeaths(root, content, report);
	ReadChains(root, content, report);
	ReadForcedCards(root, content, report);
	ReadSprites(root, content, report);
	ReadCharacterCards(root, content, report);
	ReadCharacterNames(root, content, report);
	ReadDeathTexts(root, content, report);
	ValidateCardContent(content, roster, report);
}
