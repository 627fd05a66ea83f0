/*
 * Runs queries and bulk edits over the card library from the command line. Pool loads the content
 * into one PullLib and then branches on the verb. Queries print what a PullFinder or PullConflicts
 * collected, while the editing verbs change the library in memory only. Store then carries the
 * library over to the card files and passes the differences to WriteChecked. The one-card editor
 * loops over a PullBalance, whose edits must be put back into the library before Store can see
 * them.
 */
#include "PoolCommand.h"

#include "ContentEdit.h"

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "Tools/CardFiles.h"
#include "Tools/PullTools.h"

namespace fs = std::filesystem;
using Card = PullController::Card;
using Result = PullController::Result;

namespace {

// Pool owns the only instance for the whole command, because the finders, tools and the editor are
// all built over its lib.
struct Library
{
	PullLib lib;
};

// On false the faults are already printed, so the caller has only to return. Localization is set
// to the strings of the same content folder, so that texts and cards belong together.
bool LoadLibrary(const std::string& contentDir, Library& library)
{
	platform::ContentReport report;
	if(!Content::Load(contentDir, report))
	{
		std::cerr << report.Text() << "The content in " << contentDir << " has faults; run director-tools validate first."
			<< std::endl;
		return false;
	}
	const GameContent& content = Content::Get();
	CharacterUnlock::BuildTables(content.characters);
	PullLib::BuildTables(content.cards);
	library.lib.SetUpContent(content.cards);
	library.lib.SetCharacterNames();
	platform::Localization::Init(fs::path(contentDir) / "strings");
	return true;
}

std::string Number(float value)
{
	// A stream drops trailing zeros, so 0.15 prints as 0.15, where std::to_string would give
	// 0.150000.
	std::ostringstream text;
	text << value;
	return text.str();
}

// One row per listed card: its id, its character and what matched.
void PrintTable(const PullLib& lib, const std::vector<int>& ids, const std::function<std::string(const Card&)>& field)
{
	if(ids.empty())
	{
		std::cout << "No card matches." << std::endl;
		return;
	}
	// The widths 8 and 22 must agree with those of the rows below. A longer name is not cut but
	// pushes its match to the right.
	std::cout << std::left << std::setw(8) << "card" << std::setw(22) << "character" << "match" << '\n';
	for(const int id : ids)
	{
		// CardsDefault is indexed by card id, so an id outside it must be skipped before the
		// access below.
		if(!lib.IsCardIndex(id))
			continue;
		const Card& card = lib.CardsDefault[static_cast<std::size_t>(id)];
		// std::left stays in force, but setw holds for one output only and has to be repeated for
		// each column.
		std::cout << std::left << std::setw(8) << id << std::setw(22)
			<< (card.characterName.empty() ? "-" : card.characterName) << field(card) << '\n';
	}
	std::cout << ids.size() << (ids.size() == 1 ? " card" : " cards") << std::endl;
}

// The results of both sides that pass the test, as "Left: deathID 8; Right: ...".
std::string Matching(const Card& card, const std::function<std::string(const Result&)>& describe)
{
	std::string text;
	// The first pair is spelled out to fix the type of the list; the second, in bare braces, is
	// converted to it. An empty text from describe means no match. Left results with events 3 and
	// 5 give "Left: eventToAdd 3; Left: eventToAdd 5".
	for(const auto& [side, results] : {std::pair{"Left", &card.CardThis.CardResultLeft}, {"Right", &card.CardThis.CardResultRight}})
		for(const auto& result : *results)
			if(const std::string what = describe(result); !what.empty())
				text += (text.empty() ? "" : "; ") + std::string(side) + ": " + what;
	return text;
}

// Shows what the edit changes in content/, checks it, and writes it after a yes.
int Store(const std::string& contentDir, const PullLib& lib, bool yes)
{
	// The card files are read again here and serve as the state to compare with, so lib must hold
	// every edit before the call.
	CardFiles files;
	std::string error;
	if(!files.Load(contentDir, error))
	{
		std::cerr << error << std::endl;
		return 1;
	}
	// Goes over the whole library and not over a list of edited cards, so callers need not track
	// what they touched. Cards that the files do not hold are passed over.
	for(const auto& card : lib.CardsDefault)
		if(files.Has(card.CardThis.CardID))
			files.Sync(card);
	std::vector<ContentFile> changed;
	for(const auto& change : files.Changes())
		changed.push_back({"data/cards/" + change.file, change.before, change.after});
	return WriteChecked(contentDir, changed, yes);
}

// Reads ids and inclusive ranges between commas: 10-12,15 gives 10, 11, 12 and 15. On a bad part
// the error is set and the list is empty. An empty text gives an empty list without an error, so
// callers must test both. Repeated ids are kept.
std::vector<int> ParseCards(const std::string& text, std::string& error)
{
	std::vector<int> ids;
	std::stringstream in(text);
	for(std::string part; std::getline(in, part, ',');)
	{
		int first = 0;
		int last = 0;
		char dash = 0;
		std::istringstream range(part);
		if(!(range >> first))
		{
			error = "Not a card id or range: " + part;
			return {};
		}
		// A part without a dash stays a range of one card.
		last = first;
		// When nothing follows the number, reading the dash fails and the part is a single id.
		// "10x" is refused for its wrong sign and "10-" for its absent end.
		if(range >> dash && (dash != '-' || !(range >> last)))
		{
			error = "Not a card id or range: " + part;
			return {};
		}
		// A range written backwards, such as 12-10, adds no card.
		for(int id = first; id <= last; ++id)
			ids.push_back(id);
	}
	return ids;
}

// Prints the working fields of the editor and not the library, so a reversal shows before it is
// stored.
void PrintCard(const PullBalance& editor)
{
	const Card& card = editor.cardToEdit;
	std::cout << "\nCard " << editor.currentCardId << " (" << (card.characterName.empty() ? "-" : card.characterName) << ", "
		<< card.CardThis.CardSprite << ")\n  " << editor.question << "\n";
	for(const auto& [side, answer, results] : {std::tuple{"Left", &editor.leftAnswer, &editor.leftResults},
			{"Right", &editor.rightAnswer, &editor.rightResults}})
	{
		std::cout << "  " << side << ": " << *answer << '\n';
		// A deathID or cID of 0 stands for none and is left out of the line.
		for(const auto& r : *results)
			std::cout << "    priority " << r.priority << ", chance " << r.chance << ", changes " << Number(r.Security) << ' '
				<< Number(r.Infuence) << ' ' << Number(r.Money) << ' ' << Number(r.Secrecy)
				<< (r.deathID ? ", death " + std::to_string(r.deathID) : "") << (r.cID ? ", then card " + std::to_string(r.cID) : "")
				<< '\n';
	}
}

// The one-card editor in the terminal: n(ext), p(revious), g(o) ID, r(everse), w(rite), q(uit).
int EditCards(const std::string& contentDir, Library& library, int first)
{
	// The caller must pass a valid card index; Pool checks it. LoadCurrent has to run before the
	// first PrintCard, which shows the fields it loads.
	PullBalance editor(library.lib);
	editor.currentCardId = first;
	editor.LoadCurrent();
	// Set by a reversal and cleared only by w. While it is set, moving to another card first puts
	// the editor's state into the library.
	bool changed = false;
	for(;;)
	{
		PrintCard(editor);
		std::cout << "[n]ext [p]revious [g]o ID [r]everse sides [w]rite [q]uit > " << std::flush;
		std::string line;
		// End of input leaves the loop just as q does. Neither calls Store, so edits not written
		// with w never reach the files.
		if(!std::getline(std::cin, line))
			break;
		std::istringstream command(line);
		std::string verb;
		command >> verb;
		if(verb == "n" || verb == "p")
		{
			// This must come before the move, after which the editor holds the texts and results
			// of another card.
			if(changed)
				editor.LoadToPullLib();
			verb == "n" ? editor.LoadNext() : editor.LoadPrev();
			// A step past either end is brought back to the nearest card and loaded again. In a
			// library of 500 cards, index 500 becomes 499 and -1 becomes 0.
			if(!library.lib.IsCardIndex(editor.currentCardId))
			{
				editor.currentCardId = std::clamp(editor.currentCardId, 0, static_cast<int>(library.lib.CardsDefault.size()) - 1);
				editor.LoadCurrent();
			}
		}
		else if(verb == "g")
		{
			int id = -1;
			// Both a word that is no number and an id without a card end in the message, and the
			// editor then stays where it is with its edit untouched.
			if(command >> id && library.lib.IsCardIndex(id))
			{
				if(changed)
					editor.LoadToPullLib();
				editor.currentCardId = id;
				editor.LoadCurrent();
			}
			else
				std::cout << "No such card." << std::endl;
		}
		else if(verb == "r")
		{
			editor.Reverse();
			changed = true;
		}
		else if(verb == "w")
		{
			// Store reads only the library, so the editor's state has to go there first.
			editor.LoadToPullLib();
			changed = false;
			// The false makes this path ask before each write, even when the command was started
			// with --yes. A status other than 0 ends the editor.
			if(Store(contentDir, library.lib, false) != 0)
				return 1;
		}
		else if(verb == "q")
			break;
		else if(!verb.empty())
			std::cout << "Unknown command " << verb << std::endl;
	}
	return 0;
}

}  // namespace

// Returns 2 for a wrong verb, kind or value, and 1 when the content does not load or the card does
// not exist. The editing verbs return the status of Store. A search that finds nothing still
// returns 0.
int Pool(const PoolOptions& options)
{
	Library library;
	if(!LoadLibrary(options.contentDir, library))
		return 1;
	PullLib& lib = library.lib;
	const std::string& what = options.what;

	if(options.verb == "find")
	{
		PullFinder finder(lib);
		// Each search below sets this to a function that repeats its test on a listed card, so
		// that the table can say which result matched. It is called only in PrintTable, after the
		// branch has ended.
		std::function<std::string(const Card&)> field;
		const auto needs = [&options]() {
			if(options.value.empty())
				std::cerr << "pool find " << options.what << " needs a value" << std::endl;
			return !options.value.empty();
		};
		// Accepts the value only if the number uses up all of it: "12" passes, while "12abc" stops
		// after two of five characters. Text without a number and numbers too big for an int both
		// throw and are caught here.
		const auto number = [&options](int& into) {
			try
			{
				std::size_t used = 0;
				into = std::stoi(options.value, &used);
				return used == options.value.size();
			}
			catch(const std::exception&)
			{
				std::cerr << "Not a number: " << options.value << std::endl;
				return false;
			}
		};
		if(what == "character")
		{
			if(!needs())
				return 2;
			// The finder takes its search terms from its fields, so they are set before the search
			// is called.
			finder.charName = options.value;
			finder.DoAction();
			field = [](const Card& c) {
				std::string names;
				for(const auto& n : c.characters)
					names += (names.empty() ? "" : ", ") + n;
				return "characters: " + names;
			};
		}
		else if(what == "influence")
		{
			finder.FindCardsWithInfluence();
			field = [](const Card& c) { return Matching(c, [](const Result& r) { return r.Infuence != 0.f ? "Infuence " + Number(r.Infuence) : ""; }); };
		}
		else if(what == "events")
		{
			finder.FindCardsWithEvents();
			field = [](const Card& c) { return Matching(c, [](const Result& r) { return r.eventToAdd ? "eventToAdd " + std::to_string(r.eventToAdd) : ""; }); };
		}
		else if(what == "adds-card")
		{
			// needs comes first, so that an empty value is reported as absent and not as a bad
			// number.
			if(!needs() || !number(finder.cardToAddId))
				return 2;
			finder.FindCardsWhthAddCard();
			// The id is copied into the function, because this local is gone by the time
			// PrintTable calls it. The name and the other ids below are copied for the same
			// reason.
			const int id = finder.cardToAddId;
			field = [id](const Card& c) { return Matching(c, [id](const Result& r) { return r.cID == id ? "cID " + std::to_string(id) + ", cStep " + std::to_string(r.cStep) : ""; }); };
		}
		else if(what == "adds-character")
		{
			if(!needs())
				return 2;
			finder.charName = options.value;
			finder.FindCardsWhthAddCharacter();
			const std::string name = options.value;
			field = [name](const Card& c) { return Matching(c, [name](const Result& r) { return r.CharacterToAdd == name ? "CharacterToAdd " + name : ""; }); };
		}
		else if(what == "adds-item")
		{
			if(!needs() || !number(finder.itemToAddId))
				return 2;
			finder.FindCardsWhthAddItem();
			const int id = finder.itemToAddId;
			field = [id](const Card& c) { return Matching(c, [id](const Result& r) { return r.itemToAdd == id ? "itemToAdd " + std::to_string(id) : ""; }); };
		}
		else if(what == "adds-death")
		{
			if(!needs() || !number(finder.deathToAddId))
				return 2;
			finder.FindCardsWhthAddDeath();
			const int id = finder.deathToAddId;
			field = [id](const Card& c) { return Matching(c, [id](const Result& r) { return r.deathID == id ? "deathID " + std::to_string(id) : ""; }); };
		}
		else
		{
			std::cerr << "pool find: expected character, influence, events, adds-card, adds-character, adds-item or adds-death"
				<< std::endl;
			return 2;
		}
		PrintTable(lib, finder.cardsId, field);
		return 0;
	}
	if(options.verb == "names" || options.verb == "commands")
	{
		PullFinder finder(lib);
		// Both calls leave their result in allCharNames, so the loop below prints commands as well
		// as names.
		options.verb == "names" ? finder.GetAllCharNames() : finder.GetAllEvents();
		for(const auto& name : finder.allCharNames)
			std::cout << name << '\n';
		std::cout << finder.allCharNames.size() << (options.verb == "names" ? " names" : " commands") << std::endl;
		return 0;
	}
	if(options.verb == "eligible")
	{
		PullFinder finder(lib);
		finder.ProgressScale = options.progress;
		finder.PlayerLifeScale = options.days;
		finder.ComplexLifeScale = options.answers;
		// CharactersList is shared static state. It is set to the default roster before counting,
		// so that the figure holds for a new game.
		CharacterUnlock::CharactersList = Content::Get().characters.defaultRoster;
		finder.CountDefaultRandomCards();
		std::cout << finder.defaultRandomCards << " of " << PullLib::CharactersCardsID.size()
			<< " character cards are eligible for a new game's roster at progress " << options.progress << ", day "
			<< options.days << ", answer " << options.answers << std::endl;
		return 0;
	}
	if(options.verb == "conflicts")
	{
		PullConflicts conflicts(lib);
		conflicts.GetAllCharNames();
		std::cout << conflicts.AllCharactersConflicts() << std::endl;
		return 0;
	}
	if(options.verb == "fix")
	{
		// Each of these passes works on the library in memory. An unknown kind returns before
		// Store, so nothing is offered for writing.
		PullFinder finder(lib);
		if(what == "research")
			finder.ClearAllResearchRequirements();
		else if(what == "progress")
			finder.FixProgress();
		else if(what == "statuses")
			finder.MegaFix();
		else
		{
			std::cerr << "pool fix: expected research, progress or statuses" << std::endl;
			return 2;
		}
		return Store(options.contentDir, lib, options.yes);
	}
	if(options.verb == "edit")
	{
		// The limits and target sizes are copied from the options before an action runs, as the
		// actions take no sizes of their own.
		PullTools tools(lib);
		tools.lowValueRangeMax = options.lowMax;
		tools.midValueRangeMax = options.midMax;
		tools.normalizedLow = options.low;
		tools.normalizedMid = options.mid;
		tools.normalizedHigh = options.high;
		if(what == "days")
			tools.DoAction(7);
		else if(what == "normalize" || what == "clear-deaths")
		{
			std::string error;
			std::vector<int> ids;
			// This word has to be tested before ParseCards, which would refuse it as no card id.
			if(options.value == "death-8")
				tools.DoAction(5);
			else
			{
				ids = ParseCards(options.value, error);
				// A bad part and an empty list both end with 2, but only the bad part brings its
				// own message. The empty list gets the usage line.
				if(!error.empty() || ids.empty())
				{
					std::cerr << (error.empty() ? "pool edit " + what + " needs cards: 10-12,15 or death-8" : error) << std::endl;
					return 2;
				}
				// The cards are handed over one at a time, with idToAdd set before each call. For
				// 10-12,15 that makes four calls.
				for(const int id : ids)
				{
					tools.idToAdd = id;
					tools.DoAction(1);
				}
			}
			// The cards must have been chosen by now, either by the loop above or by the death-8
			// branch.
			tools.DoAction(what == "normalize" ? 4 : 6);
			tools.DoAction(2);
		}
		else
		{
			std::cerr << "pool edit: expected normalize, clear-deaths or days" << std::endl;
			return 2;
		}
		return Store(options.contentDir, lib, options.yes);
	}
	if(options.verb == "card")
	{
		int id = 0;
		try
		{
			// Here the second word is the id. stoi throws on text without a number and on a number
			// too big for an int, and both give 2.
			id = std::stoi(options.what);
		}
		catch(const std::exception&)
		{
			std::cerr << "pool card needs a card id" << std::endl;
			return 2;
		}
		// EditCards relies on this check, since it loads the card without testing the id again.
		if(!lib.IsCardIndex(id))
		{
			std::cerr << "No card " << id << std::endl;
			return 1;
		}
		return EditCards(options.contentDir, library, id);
	}
	std::cerr << "pool: expected find, names, commands, eligible, conflicts, fix, edit or card" << std::endl;
	return 2;
}
