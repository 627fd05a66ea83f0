/*
 * Plays many simulated lives over the content and prints how they went. Simulate first decides
 * where the starting values come from, either a temporary copy of the save or an empty store in
 * memory. It then builds the card library, passes options and settings to RunBalance, and prints
 * the figures of the result, with a log and an HTML page when asked. The store must be chosen
 * before the run and is switched back to memory when the function ends.
 */
#include "SimulateCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "Tools/BalanceRun.h"

namespace {

// Reads leniently: a value that is no array gives an empty list, and items that are no integers
// are skipped. [1, "2", 3.5, 4] gives 1 and 4.
std::vector<int> IntList(const nlohmann::json& value)
{
	std::vector<int> list;
	if(value.is_array())
		for(const auto& item : value)
			if(item.is_number_integer())
				list.push_back(item.get<int>());
	return list;
}

// The lists the simulator's scene would set, from settings.json ("simulator"); a crate brings the
// anomalies that the random commands may add when the settings name none.
BalanceChecker::Setup SetupFromSettings(const GameContent& content)
{
	BalanceChecker::Setup setup;
	const auto& settings = content.settings;
	// The settings are constant here, so indexing a key they lack is not allowed and contains has
	// to be asked first. Without the section all lists start empty. If it is there it must be an
	// object, as value() throws on anything else.
	const auto simulator = settings.contains("simulator") ? settings["simulator"] : nlohmann::json::object();
	setup.CharactersIgnoredList = IntList(simulator.value("ignoredCharacters", nlohmann::json::array()));
	if(simulator.contains("ignoredSprites") && simulator["ignoredSprites"].is_array())
		for(const auto& sprite : simulator["ignoredSprites"])
			if(sprite.is_string())
				setup.CharactersIgnoredListSprites.push_back(sprite.get<std::string>());
	setup.crateCharacters = IntList(simulator.value("crateCharacters", nlohmann::json::array()));
	if(setup.crateCharacters.empty())
		setup.crateCharacters = content.characters.OrvanCanBeAdded;
	return setup;
}

// A bar on the terminal, redrawn in place; nothing when stderr is not a terminal.
void ShowProgress(long long done, long long total)
{
	// Static, so the terminal is looked up once and not at each call.
	static const bool terminal = isatty(fileno(stderr));
	// A total of 0 would make the division below fail.
	if(!terminal || total <= 0)
		return;
	const int width = 40;
	// Multiplies before dividing, as done / total alone would be 0 until the end. 1300 of 5200
	// lives fill 10 of the 40 places. The caller must keep done between 0 and total, otherwise one
	// of the two lengths below turns negative.
	const int filled = static_cast<int>(done * width / total);
	// The carriage return goes back to the start of the line, so each call writes over the bar
	// before it. The line break comes only with the last life.
	std::fprintf(stderr, "\r[%s%s] %lld/%lld lives", std::string(static_cast<std::size_t>(filled), '#').c_str(),
		std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), done, total);
	if(done >= total)
		std::fputc('\n', stderr);
	std::fflush(stderr);
}

}  // namespace

int Simulate(const SimulateOptions& options)
{
	platform::ContentReport report;
	if(!Content::Load(options.contentDir, report))
	{
		std::cerr << report.Text() << "The content in " << options.contentDir
			<< " has faults; run director-tools validate." << std::endl;
		return 1;
	}
	// The save is read through a copy, so that nothing of the run (nor opening the store) can touch
	// the player's file.
	std::filesystem::path copy;
	if(options.fromSave)
	{
		const auto file = platform::Device::DataDir() / "save.db";
		if(!std::filesystem::exists(file))
		{
			std::cerr << "No save file at " << file.string() << std::endl;
			return 1;
		}
		// The process id in the name keeps runs that go on at the same time from sharing a copy. A
		// file left under the same name is overwritten.
		copy = std::filesystem::temp_directory_path() / ("director-simulate-" + std::to_string(getpid()) + ".db");
		std::error_code error;
		std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error);
		if(error)
		{
			std::cerr << "Cannot copy the save " << file.string() << ": " << error.message() << std::endl;
			return 1;
		}
		const auto opened = platform::Prefs::Open(copy);
		if(!opened.ok)
		{
			std::cerr << opened.message << std::endl;
			return 1;
		}
	}
	else
		platform::Prefs::UseMemory();
	// Cleans up on each return from here on. It holds only a reference to the path, which works
	// because copy is declared earlier and so destroyed later.
	struct RemoveCopy
	{
		const std::filesystem::path& path;
		~RemoveCopy()
		{
			// The store moves to memory first, so that it no longer uses the copy when the files
			// are removed.
			platform::Prefs::UseMemory();
			// The path is empty when the run did not start from a save, and then there is no file
			// to remove.
			if(path.empty())
				return;
			std::error_code ignored;
			// The database may keep side files next to the copy under these endings. Those that do
			// not exist are passed over without an error.
			for(const char* suffix : {"", "-wal", "-shm", "-journal"})
				std::filesystem::remove(path.string() + suffix, ignored);
		}
	} removeCopy{copy};

	const GameContent& content = Content::Get();
	CharacterUnlock::BuildTables(content.characters);
	PullLib::BuildTables(content.cards);
	PullLib lib;
	lib.SetUpContent(content.cards);

	BalanceRunOptions run;
	// Any text other than "game" selects the simple model. The command line lets only the two
	// names through.
	run.model = options.model == "game" ? BalanceRunOptions::Model::Game : BalanceRunOptions::Model::Simple;
	run.lives = options.lives;
	run.seed = options.seed;
	// 0 means that no number was asked for. The number of workers in fact used comes back in
	// result.jobs, which the summary prints.
	run.jobs = options.jobs;
	run.streamLives = options.streamLives;
	run.setup = SetupFromSettings(content);
	run.progress = ShowProgress;
	const BalanceRunResult result = RunBalance(lib, run);

	for(const auto& line : BalanceChecker::ReportLines(result.stats))
		std::cout << line << '\n';
	// at() throws for a code without an example, so the run must record one for each code it
	// counts.
	for(const auto& [code, count] : result.stats.errors)
		std::cout << code << " stopped " << count << (count == 1 ? " stream: " : " streams: ")
			<< result.stats.errorExamples.at(code) << '\n';
	std::cout << result.stats.lives << " lives in " << result.stats.streams << " streams on " << result.jobs
		<< (result.jobs == 1 ? " worker" : " workers") << ", seed " << options.seed << '\n';
	if(!options.log.empty())
	{
		std::ofstream log(options.log);
		for(const auto& line : result.log)
			log << line << '\n';
		// One test covers both cases: a file that could not be opened is already in a failed
		// state, and so is one where a write went wrong.
		if(!log)
		{
			std::cerr << "Cannot write the log to " << options.log << std::endl;
			return 1;
		}
	}
	if(!options.report.empty())
	{
		std::ofstream page(options.report);
		// The page gets the run options as well as the result.
		page << BalanceReportHtml(result, run);
		if(!page)
		{
			std::cerr << "Cannot write the report to " << options.report << std::endl;
			return 1;
		}
		std::cout << "Report: " << options.report << '\n';
	}
	return 0;
}
