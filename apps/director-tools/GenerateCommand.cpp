/*
 * Turns one reply of a chat-completion service into a card in the content folder. Generate loads
 * the content, fills the configuration of the card tool from the options and settings, waits for
 * the reply and lets the tool read question and answers out of it. It then collects a before and
 * after text for the card file, the five text tables and the draw table, and hands them to
 * WriteChecked in one call. An error in any of these steps returns before that call, and
 * CardIsReady runs only once the files are written.
 */
#include "GenerateCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ContentEdit.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/prefs/Prefs.h"
#include "Tools/CardFiles.h"
#include "Tools/CardGenerator.h"

namespace fs = std::filesystem;

namespace {

const char* const KeyVariable = "DIRECTOR_LLM_KEY";
// Each code names a folder strings/<code>/ whose Card.json must hold a JSON object. One table that
// cannot be read stops the whole command before the write.
const char* const Locales[] = {"en", "ru", "es", "pt", "id"};

// A file that cannot be opened gives an empty text and no error of its own. WithTexts and WithDraw
// then fail to parse it, and that is how the failure gets reported.
std::string Read(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// The four numbers after each answer stand in the order safety, influence, money, secrecy.
void Show(const CardEditorTool& tool)
{
	const CardData& d = tool._cardData;
	std::cout << "\nCard " << tool._configuration.NewCardId << " (" << tool._configuration.DefaultSprite << ")\n  "
		<< tool.Question << "\n  Left:  " << tool.AnswerLeft << "  (" << d.AnswerLeftSafety << ' ' << d.AnswerLeftInfluence
		<< ' ' << d.AnswerLeftMoney << ' ' << d.AnswerLeftSecrecy << ")\n  Right: " << tool.AnswerRight << "  ("
		<< d.AnswerRightSafety << ' ' << d.AnswerRightInfluence << ' ' << d.AnswerRightMoney << ' ' << d.AnswerRightSecrecy
		<< ")\n" << std::endl;
}

// The text table of one language with the card's three texts added after the others.
std::string WithTexts(const std::string& before, int id, const CardEditorTool& tool, std::string& error)
{
	// With false as third argument a syntax error gives a discarded value and no exception. The
	// ordered type keeps the keys in file order, so entries already there do not move.
	auto table = nlohmann::ordered_json::parse(before, nullptr, false);
	if(table.is_discarded() || !table.is_object())
	{
		// Callers must test the error and not the returned text, which is here just the input
		// again.
		error = "a text table is not JSON";
		return before;
	}
	const std::string key = std::to_string(id);
	// Card 412 gets the keys 412_Question, 412_Left and 412_Right. A key that exists already has
	// its text replaced in place.
	table[key + "_Question"] = tool.Question;
	table[key + "_Left"] = tool.AnswerLeft;
	table[key + "_Right"] = tool.AnswerRight;
	return CardFiles::Text(table);
}

// The draw table with the card added to its character's list, so that the new card can come; the
// character draws one card more when it drew its whole list before.
std::string WithDraw(const std::string& before, const std::string& character, int id, std::string& error)
{
	auto table = nlohmann::ordered_json::parse(before, nullptr, false);
	// Indexing an absent key inserts null, which is no object, so a table without either part is
	// refused here as well.
	if(table.is_discarded() || !table.is_object() || !table["CharactersCardsID"].is_object()
		|| !table["CharacterLength"].is_object())
	{
		error = "the draw table is not JSON of the form the game reads";
		return before;
	}
	// A character not yet in the table gets an entry here, which starts as null and becomes an
	// empty list.
	auto& list = table["CharactersCardsID"][character];
	if(!list.is_array())
		list = nlohmann::ordered_json::array();
	auto& length = table["CharacterLength"][character];
	// This has to be worked out before the card is added. A list of 12 with length 12 becomes 13
	// and 13, while a length of 5 stays 5. A length that is absent or no integer counts as drawing
	// all, so a character's first card gives length 1.
	const bool drawsAll = !length.is_number_integer() || length.get<int>() == static_cast<int>(list.size());
	list.push_back(id);
	if(drawsAll)
		length = static_cast<int>(list.size());
	return CardFiles::Text(table);
}

}  // namespace

// Returns 2 when the key or the service address is not set, 1 when content, service, reply or
// tables fail, and otherwise the status of WriteChecked.
int Generate(const GenerateOptions& options)
{
	const char* key = std::getenv(KeyVariable);
	// A variable that is set but empty counts as not set.
	if(!key || !*key)
	{
		std::cerr << "Set the service's key in the environment variable " << KeyVariable
			<< " (it is never written anywhere)." << std::endl;
		return 2;
	}
	platform::ContentReport report;
	if(!Content::Load(options.contentDir, report))
	{
		std::cerr << report.Text() << "The content in " << options.contentDir << " has faults; run director-tools validate first."
			<< std::endl;
		return 1;
	}
	const GameContent& content = Content::Get();
	CharacterUnlock::BuildTables(content.characters);
	PullLib::BuildTables(content.cards);
	PullLib lib;
	lib.SetUpContent(content.cards);

	CardEditorTool tool;
	GenerationConfig& config = tool._configuration;
	// The configuration holds a pointer to lib. As lib is declared before tool, it is destroyed
	// after it and the pointer stays good for the tool's whole life.
	config.PullLib = &lib;
	config.ApiKey = key;
	config.AddToPromt = options.prompt;
	// For each value the option wins, and an empty text or a timeout of 0 or less means that it
	// was not given. The setting comes next, with 60 seconds as the last resort for the timeout.
	config.endpoint = options.endpoint.empty() ? Content::SettingString("generator/endpoint") : options.endpoint;
	config.model = options.model.empty() ? Content::SettingString("generator/model") : options.model;
	config.timeoutSeconds = options.timeoutSeconds > 0 ? options.timeoutSeconds : Content::SettingNumber("generator/timeoutSeconds", 60);
	config.DefaultSprite = options.sprite.empty() ? Content::SettingString("generator/defaultSprite", "portraits/Assistant") : options.sprite;
	config.caFile = options.caFile;
	if(config.endpoint.empty())
	{
		std::cerr << "No service address: set generator/endpoint in settings.json or pass --endpoint." << std::endl;
		return 2;
	}
	// The next free id: past every card the files define, and past the last one this tool gave.
	int highest = 0;
	// Card ids are indexes into CardsDefault and the loop goes upward, so the last hit is the
	// highest. With 411 as the highest authored card, a stored id of 415 gives 415 and a stored
	// 300 gives 412.
	for(std::size_t id = 0; id < content.cards.CardsDefault.size(); ++id)
		if(content.cards.IsAuthoredCard(static_cast<int>(id)))
			highest = static_cast<int>(id);
	config.NewCardId = std::max(highest + 1, platform::Prefs::GetInt(CardEditorTool::Keys::NewCardId));

	std::cout << "Asking " << config.endpoint << " for a card..." << std::endl;
	// WithTexts and WithDraw report failure only through this string, so it must be empty when
	// they are called.
	std::string error;
	// The additional prompt goes with the request here, so that an author can steer the card.
	auto reply = Generator::GetMessage(config, config.ApiKey, options.prompt);
	const bool terminal = isatty(fileno(stderr));
	// Wakes four times a second to print a dot. The future must belong to work that is already
	// started, as a deferred one would never report ready and the loop would not end.
	while(reply.wait_for(std::chrono::milliseconds(250)) != std::future_status::ready)
		if(terminal)
			std::cerr << '.' << std::flush;
	if(terminal)
		std::cerr << std::endl;
	// A future can be read only once; after this call it is no longer valid.
	const GeneratorReply answer = reply.get();
	if(!answer.ok)
	{
		std::cerr << answer.error << std::endl;
		return 1;
	}
	tool.BuildFromReply(answer.text);
	// Both values count as no question. The raw reply is printed so that the author can see what
	// the service sent.
	if(tool.Question == "0.0" || tool.Question.empty())
	{
		std::cerr << "The reply has no question in the expected form:\n" << answer.text << std::endl;
		return 1;
	}
	Show(tool);

	CardFiles files;
	if(!files.Load(options.contentDir, error))
	{
		std::cerr << error << std::endl;
		return 1;
	}
	files.Append(options.file, tool._cardToEdit);
	// The changes are only gathered here, so that the card never lands without its texts or its
	// place in the draw table when one of those cannot be built.
	std::vector<ContentFile> changed;
	for(const auto& change : files.Changes())
		changed.push_back({"data/cards/" + change.file, change.before, change.after});
	for(const char* locale : Locales)
	{
		const std::string path = std::string("strings/") + locale + "/Card.json";
		const std::string before = Read(fs::path(options.contentDir) / path);
		const std::string after = WithTexts(before, config.NewCardId, tool, error);
		if(!error.empty())
		{
			std::cerr << path << ": " << error << std::endl;
			return 1;
		}
		changed.push_back({path, before, after});
	}
	// The card's character, by its picture, draws it from now on.
	std::string character;
	// The picture must match letter for letter, and the first character that shows it gets the
	// card.
	for(const auto& entry : content.cards.charsName.charNames)
		if(entry.sprite == config.DefaultSprite)
		{
			character = entry.characterName;
			break;
		}
	if(character.empty())
	{
		std::cerr << "No character shows the picture " << config.DefaultSprite << " (data/character_sprites.json)." << std::endl;
		return 1;
	}
	{
		const std::string path = "data/characters_cards.json";
		const std::string before = Read(fs::path(options.contentDir) / path);
		const std::string after = WithDraw(before, character, config.NewCardId, error);
		if(!error.empty())
		{
			std::cerr << path << ": " << error << std::endl;
			return 1;
		}
		changed.push_back({path, before, after});
	}
	bool written = false;
	// There are two ways out here: a status other than 0, or status 0 with nothing written. In the
	// second case the command still returns 0, but CardIsReady is left out.
	if(const int status = WriteChecked(options.contentDir, changed, options.yes, &written); status != 0 || !written)
		return status;
	// The texts also go to the Russian text file of the data folder, and the next id moves on.
	tool.CardIsReady();
	std::cout << "Card " << config.NewCardId << " is in " << options.file
		<< ". Its texts stand in Russian in every language until they are translated." << std::endl;
	return 0;
}
