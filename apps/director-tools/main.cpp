// The developer command line: content check, save inspection, and (as they land) the balance
// simulator, pool queries, the card generator and the progress reset.
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>
#include <climits>

#include "DialogsCommand.h"
#include "GenerateCommand.h"
#include "PoolCommand.h"
#include "ResetCommand.h"
#include "SimulateCommand.h"
#include "StringsCommand.h"
#include "Tools/SaveMap.h"
#include "content/Content.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"

namespace {

// The return value of Load is not used; the report alone decides, and its faults are printed to
// stdout as the result of the command. Returns 0 without faults and 1 otherwise, so scripts can
// rely on it.
int Validate(const std::string& contentDir)
{
	platform::ContentReport report;
	Content::Load(contentDir, report);
	if(report.Ok())
	{
		std::cout << "Content in " << contentDir << " is valid." << std::endl;
		return 0;
	}
	std::cout << report.Text();
	std::cout << report.Faults().size() << (report.Faults().size() == 1 ? " fault" : " faults")
		<< " in " << contentDir << "." << std::endl;
	return 1;
}

// The keys of the save that start with the prefix (all when it is empty); grouped under the
// component that owns them when asked.
int DumpSave(const std::string& key, bool byOwner)
{
	const auto file = platform::Device::DataDir() / "save.db";
	// Only shows an existing save, so a folder without one gives an error and 1.
	if(!std::filesystem::exists(file))
	{
		std::cerr << "No save file at " << file.string() << std::endl;
		return 1;
	}
	const auto opened = platform::Prefs::Open(file);
	// A message and a failure are separate things: the store can open and still have something to
	// say, and then the work goes on.
	if(!opened.message.empty())
		std::cerr << opened.message << std::endl;
	if(!opened.ok)
		return 1;
	std::vector<std::pair<std::string, std::string>> keys;
	// Searching backwards from position 0 can match only at the start, which makes this a prefix
	// test. "Coin" finds "CoinTotal" but not "MyCoin".
	for(auto& entry : platform::Prefs::Dump())
		if(key.empty() || entry.first.rfind(key, 0) == 0)
			keys.push_back(std::move(entry));
	// The entries are held in keys by now, so the store can close before anything is printed.
	platform::Prefs::Close();
	if(!byOwner)
	{
		for(const auto& [name, value] : keys)
			std::cout << name << " = " << value << '\n';
		return 0;
	}
	for(const SaveMap::Group& group : SaveMap::ByOwner(keys))
	{
		std::cout << group.owner << '\n';
		for(const auto& [name, value] : group.keys)
			std::cout << "  " << name << " = " << value << '\n';
	}
	return 0;
}

// Writes one key of the save, typed as asked; a key already held under another type is refused, as
// the game would refuse it.
int SetSaveKey(const std::string& key, const std::string& value, const std::string& type)
{
	const auto file = platform::Device::DataDir() / "save.db";
	// Counts the characters that the conversion used. It must equal the length of the value, so
	// "12abc" is refused with 2 of 5 used. For a string the whole length is entered, so any text
	// passes.
	std::size_t used = 0;
	long long number = 0;
	float real = 0.f;
	try
	{
		if(type == "int")
			number = std::stoll(value, &used);
		else if(type == "float")
			real = std::stof(value, &used);
		else
			used = value.size();
	}
	catch(const std::exception&)
	{
		// Reached when there is no number or it does not fit the type. With 0 used, a value that
		// is not empty fails the test below.
		used = 0;
	}
	// The number is read as a long long, so the int range needs its own test: 3000000000 parses
	// well but is above INT_MAX and is refused.
	if(used != value.size() || (type == "int" && (number < INT_MIN || number > INT_MAX)))
	{
		// Two names are enough for the message, as a string value cannot fail the test.
		std::cerr << "Not " << (type == "int" ? "an int" : "a float") << ": " << value << std::endl;
		return 2;
	}
	// Unlike DumpSave, this does not ask for an existing save and creates the folder when needed.
	// The value is checked before this point, so a refused one leaves no folder behind.
	std::filesystem::create_directories(file.parent_path());
	const auto opened = platform::Prefs::Open(file);
	if(!opened.message.empty())
		std::cerr << opened.message << std::endl;
	if(!opened.ok)
		return 1;
	using Type = platform::Prefs::Type;
	// The parser admits only int, float and string, so whatever is not one of the first two is a
	// string.
	const Type wanted = type == "int" ? Type::Int : type == "float" ? Type::Float : Type::String;
	// Empty when the key has no type on record, and then any type may be written.
	const auto held = platform::Prefs::KeyType(key);
	if(held && *held != wanted)
	{
		std::cerr << key << " is held under another type than " << type << std::endl;
		platform::Prefs::Close();
		return 1;
	}
	// The range test above makes the cast to int lossless.
	if(type == "int")
		platform::Prefs::SetInt(key, static_cast<int>(number));
	else if(type == "float")
		platform::Prefs::SetFloat(key, real);
	else
		platform::Prefs::SetString(key, value);
	platform::Prefs::Commit();
	// Read before Close, which reports only success or failure; the text explains the failure in
	// the message.
	const std::string failure = platform::Prefs::SaveHealth().detail;
	if(!platform::Prefs::Close())
	{
		std::cerr << "Could not write " << file.string() << ": " << failure << std::endl;
		return 1;
	}
	return 0;
}

}  // namespace

// Declares the options, parses them once, applies the settings common to all commands and runs the
// one chosen. The exit code is that of the command.
int main(int argc, char** argv)
{
	CLI::App app{"Developer tools of the director game"};
	// Exactly one subcommand is accepted, so only one of the tests at the end can match.
	app.require_subcommand(1);
	std::string contentDir = platform::Device::ContentDir().string();
	std::string dataDir;
	std::uint64_t seed = 0;
	app.add_option("--content", contentDir, "Content folder")->check(CLI::ExistingDirectory);
	app.add_option("--data-dir", dataDir, "Folder of the save file and the log");
	// The option itself is kept, because a seed of 0 that was given cannot be told from the
	// default by its value.
	auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator, to reproduce a run");

	auto* validate = app.add_subcommand("validate", "Check all content and list every fault");
	// Several commands take their own --content after their name and store it apart from the
	// general one. An empty text means that the general folder holds, and when both are given the
	// command's own one wins.
	std::string validateDir;
	validate->add_option("--content", validateDir, "Content folder")->check(CLI::ExistingDirectory);

	auto* strings = app.add_subcommand("strings",
		"Report on the string tables: keys missing, empty, the same as English, too long, or with other placeholders");
	std::string stringsHtml;
	std::string stringsContent;
	strings->add_option("--html", stringsHtml, "Also write the report as one HTML page with every key in every language");
	strings->add_option("--content", stringsContent, "Content folder")->check(CLI::ExistingDirectory);

	auto* save = app.add_subcommand("save", "Show the keys of the save file");
	std::string prefix;
	save->add_option("prefix", prefix, "Show only keys that start with this");
	bool byOwner = false;
	save->add_flag("--by-owner", byOwner, "Group the keys under the component that owns them (\"other\": no component)");

	auto* set = app.add_subcommand("set", "Write one key of the save file");
	std::string setKey;
	std::string setValue;
	// Without --type the value must be an int, so writing text or a fraction needs the option.
	std::string setType = "int";
	set->add_option("key", setKey, "The key")->required();
	set->add_option("value", setValue, "The value")->required();
	set->add_option("--type", setType, "int, float or string")->check(CLI::IsMember({"int", "float", "string"}));

	auto* reset = app.add_subcommand("reset-progress",
		"Start the story of the save again, keeping coins, items, achievements, the gallery and card backs");
	bool resetYes = false;
	reset->add_flag("-y,--yes", resetYes, "Do not ask before clearing");

	auto* dialogs = app.add_subcommand("dialogs", "Export card texts to Scripts/dialogs.txt in the data folder");
	int dialogsFirst = 0;
	int dialogsLast = 0;
	std::string dialogsSprite;
	std::string dialogsLocale = "en";
	dialogs->add_option("first", dialogsFirst, "First card id")->required();
	dialogs->add_option("last", dialogsLast, "Last card id (inclusive)")->required();
	dialogs->add_option("--sprite", dialogsSprite, "Only the cards that show this character picture");
	dialogs->add_option("--locale", dialogsLocale, "Locale code of the texts (en, ru, es, pt, id)");

	auto* simulate = app.add_subcommand("simulate", "Play many lives at random and report how they go");
	// Options that are not given leave the defaults of the struct in place, such as 5200 lives and
	// 100 lives per stream.
	SimulateOptions simulation;
	std::string simulateContent;
	simulate->add_option("--lives", simulation.lives, "Lives to play")->check(CLI::Range(1LL, 100000000LL));
	// Separate from the general --seed, which goes to platform::Random. "--seed 7 simulate" leaves
	// the seed of the run at 1, while "simulate --seed 7" sets it.
	simulate->add_option("--seed", simulation.seed, "Seed of the run; the same seed gives the same figures");
	// The range is checked only for a number that was typed. The default of 0 therefore stays
	// possible and means that none was chosen.
	simulate->add_option("--jobs", simulation.jobs, "Worker threads (default: one per core)")->check(CLI::Range(1, 1024));
	simulate->add_option("--report", simulation.report, "Write the report with its charts to this HTML file");
	simulate->add_option("--log", simulation.log, "Write every stream's log lines to this file");
	simulate->add_option("--content", simulateContent, "Content folder")->check(CLI::ExistingDirectory);
	// The check matters because Simulate would run the simple model for any unknown name without a
	// word.
	simulate->add_option("--model", simulation.model, "simple: the simulator's own model; game: the game's turn")
		->check(CLI::IsMember({"simple", "game"}));
	simulate->add_option("--stream-lives", simulation.streamLives, "Lives per stream (streams are the unit of work)")
		->check(CLI::Range(1, 1000000));
	simulate->add_flag("--from-save", simulation.fromSave, "Start from the values of the save file (never written)");

	auto* pool = app.add_subcommand("pool", "Query, check and bulk-edit the card library")
		->footer("  pool find character NAME | influence | events | adds-card ID | adds-character NAME | adds-item ID"
				 " | adds-death ID\n  pool names | commands | conflicts | eligible [--progress P --days D --answers A]\n"
				 "  pool fix research | progress | statuses [--yes]\n"
				 "  pool edit normalize CARDS | clear-deaths CARDS | days [--yes]   (CARDS: 10-12,15 or death-8)\n"
				 "  pool card ID   (step through the cards in the terminal)\n"
				 "Edits show their diff, are checked like `validate`, and are written after a yes.");
	// The parser keeps references to these fields and fills them during parsing, so the struct
	// must live until then.
	PoolOptions pooling;
	std::string poolContent;
	// Only the verb is required here, since the other two words depend on it. Pool checks them
	// itself.
	pool->add_option("verb", pooling.verb, "find, names, commands, eligible, conflicts, fix, edit or card")->required();
	pool->add_option("what", pooling.what, "What to find, fix or edit (or the card id)");
	pool->add_option("value", pooling.value, "The name, id or cards it takes");
	pool->add_flag("--yes", pooling.yes, "Write the change without asking");
	pool->add_option("--content", poolContent, "Content folder")->check(CLI::ExistingDirectory);
	pool->add_option("--progress", pooling.progress, "Tech points for eligible");
	pool->add_option("--days", pooling.days, "The director's days for eligible");
	pool->add_option("--answers", pooling.answers, "Answers over all directors for eligible");
	pool->add_option("--low-max", pooling.lowMax, "normalize: changes below this are low");
	pool->add_option("--mid-max", pooling.midMax, "normalize: changes below this (and not low) are middle");
	pool->add_option("--low", pooling.low, "normalize: the low change");
	pool->add_option("--mid", pooling.mid, "normalize: the middle change");
	pool->add_option("--high", pooling.high, "normalize: the high change");

	auto* generate = app.add_subcommand("generate",
		"Have the chat-completion service write a card; shown, then added to content/ after a yes")
		->footer("The service's key is read from the environment variable DIRECTOR_LLM_KEY only; the address and the model\n"
				 "are the settings generator/endpoint and generator/model of settings.json.");
	GenerateOptions generation;
	std::string generateContent;
	generate->add_option("--prompt", generation.prompt, "Added to the prompt, to steer the card");
	generate->add_option("--endpoint", generation.endpoint, "The service's chat-completion address (https)");
	generate->add_option("--model", generation.model, "The model to ask");
	// Zero is refused here, so a timeout of 0 in the options can only mean that none was given,
	// and Generate then goes to the settings.
	generate->add_option("--timeout", generation.timeoutSeconds, "Seconds to wait for the answer")->check(CLI::PositiveNumber);
	generate->add_option("--ca", generation.caFile, "Trust this certificate file for the service")->check(CLI::ExistingFile);
	// Stays empty when not given; Generate then takes the picture from the settings.
	generate->add_option("--sprite", generation.sprite, "The card's picture (portraits/Assistant)");
	generate->add_option("--file", generation.file, "The card file under data/cards/ the card joins");
	generate->add_option("--content", generateContent, "Content folder")->check(CLI::ExistingDirectory);
	generate->add_flag("--yes", generation.yes, "Accept the card without asking");

	// On a parse error or a request for help this macro returns from main with the exit code, so
	// nothing below runs. The variables bound above hold their values only after it.
	CLI11_PARSE(app, argc, argv);

	// Must come before any command, as they build the path of save.db from the data folder when
	// they run.
	if(!dataDir.empty())
		platform::Device::SetDataDir(dataDir);
	// True when the option was on the command line, so a seed of 0 is applied too.
	if(*seedOption)
		platform::Random::Seed(seed);
	platform::Log::SetEcho(false);

	if(*validate)
		return Validate(validateDir.empty() ? contentDir : validateDir);
	if(*strings)
		return ReportStrings(stringsContent.empty() ? contentDir : stringsContent, stringsHtml);
	if(*save)
		return DumpSave(prefix, byOwner);
	if(*set)
		return SetSaveKey(setKey, setValue, setType);
	if(*reset)
		return ResetSaveProgress(resetYes);
	if(*simulate)
	{
		// The folder is not bound to the struct by an option, so it has to be filled in before the
		// call. The same goes for generate and pool.
		simulation.contentDir = simulateContent.empty() ? contentDir : simulateContent;
		return Simulate(simulation);
	}
	if(*generate)
	{
		generation.contentDir = generateContent.empty() ? contentDir : generateContent;
		return Generate(generation);
	}
	if(*pool)
	{
		pooling.contentDir = poolContent.empty() ? contentDir : poolContent;
		return Pool(pooling);
	}
	// This command has no --content of its own, so only the general one, given before its name,
	// applies.
	if(*dialogs)
		return ExportDialogs(contentDir, dialogsFirst, dialogsLast, dialogsSprite, dialogsLocale);
	return 0;
}
