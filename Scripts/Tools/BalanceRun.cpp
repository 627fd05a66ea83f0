/*
 * Plays a large number of simulated lives on several workers and turns the summed counts into an
 * HTML page. RunBalance cuts the requested lives into streams and then takes one of two paths:
 * threads that draw stream numbers from a shared counter, or child processes that send their
 * counts back through pipes. Each stream has its own slot in one vector, filled by a single
 * worker, and the slots are merged in index order once the workers are done. BalanceReportHtml
 * runs afterwards on that result and assembles its sections from small chart and table helpers.
 */
#include "Tools/BalanceRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <sstream>
#include <thread>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "Tools/GameModel.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One slot of the run: the lives to play go in, and the counts and log come out. The vector of
// slots keeps its size while workers run, so references into it stay valid.
struct Stream
{
	long long lives = 0;
	BalanceStats stats;
	std::vector<std::string> log;
};

// Splits the lives into full streams plus a remainder: 250 lives at 100 per stream give 100, 100
// and 50. A stream size below 1 is raised to 1, without which the loop would not advance; zero or
// negative lives give no streams.
std::vector<Stream> Streams(const BalanceRunOptions& options)
{
	const long long each = std::max(1, options.streamLives);
	std::vector<Stream> streams;
	for(long long left = options.lives; left > 0; left -= each)
		streams.push_back({std::min(left, each), {}, {}});
	return streams;
}

}  // namespace

// Depends on nothing but the seed and the index, so a stream plays the same whichever worker takes
// it. The + 1 matters for seed 0 and stream 0: an input of zero would pass through the mixing
// steps as zero.
std::uint64_t StreamSeed(std::uint64_t seed, long long index)
{
	// splitmix64 over the seed and the stream's number: neighbouring streams get unrelated generators.
	std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(index + 1);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
	return z ^ (z >> 31);
}

namespace {

// The game keeps its state in the process: its streams are played by worker processes, forked from
// this one with the content loaded, each sending a line per life and one line of counts per stream.
void RunGameStreams(std::vector<Stream>& streams, int jobs, const BalanceRunOptions& options)
{
	// Done before forking so that the children inherit the loaded strings.
	platform::Localization::Init(Content::Get().root / "strings");
	struct Worker
	{
		// A negative fd marks a worker whose pipe has ended; pending holds received bytes that do
		// not yet form a whole line.
		pid_t pid = -1;
		int fd = -1;
		std::string pending;
	};
	std::vector<Worker> workers;
	for(int w = 0; w < jobs; ++w)
	{
		int pipeEnds[2];
		// When a pipe or a fork fails, the run goes on with the workers already started; streams
		// that nobody played are filled in as errors at the end.
		if(pipe(pipeEnds) != 0)
			break;
		const pid_t pid = fork();
		if(pid == 0)
		{
			close(pipeEnds[0]);
			const int out = pipeEnds[1];
			// A write to a pipe may take only part of the data, so it repeats until the whole line
			// is out. If the write fails, the child gives up with status 3.
			const auto send = [out](const std::string& line) {
				std::size_t sent = 0;
				while(sent < line.size())
				{
					const ssize_t n = write(out, line.data() + sent, line.size() - sent);
					if(n <= 0)
						_exit(3);
					sent += static_cast<std::size_t>(n);
				}
			};
			// Streams are dealt out by stride, which needs no talk between processes: with 3 jobs,
			// worker 1 plays streams 1, 4, 7 and so on.
			for(std::size_t index = static_cast<std::size_t>(w); index < streams.size(); index += static_cast<std::size_t>(jobs))
			{
				platform::Prefs::ThreadStore store;
				std::vector<std::string> log;
				const BalanceStats stats = PlayGameStream(streams[index].lives, StreamSeed(options.seed, static_cast<long long>(index)),
					log, [&send] { send("L\n"); });
				// The newline ends a message, so the JSON must itself be a single line.
				send("S " + std::to_string(index) + " " + StatsToJson(stats, log) + "\n");
			}
			// _exit skips the exit handlers and the flushing of stdio buffers copied from the
			// parent, which must happen once, in the parent.
			_exit(0);
		}
		// The parent has to drop its write end, or the pipe would never report its end when the
		// child exits. Doing so before the next fork also keeps later children from inheriting it.
		close(pipeEnds[1]);
		if(pid < 0)
		{
			close(pipeEnds[0]);
			break;
		}
		workers.push_back({pid, pipeEnds[0], {}});
	}

	std::vector<bool> received(streams.size(), false);
	long long livesDone = 0;
	std::size_t open = workers.size();
	while(open > 0)
	{
		std::vector<pollfd> fds;
		for(const auto& worker : workers)
			fds.push_back({worker.fd, POLLIN, 0});
		// Entries with a negative fd are ignored by poll, so finished workers can stay in the list
		// and fds[i] keeps matching workers[i]. The 100 ms timeout keeps progress reports coming
		// while no data arrives.
		if(poll(fds.data(), fds.size(), 100) < 0)
			break;
		for(std::size_t i = 0; i < workers.size(); ++i)
		{
			Worker& worker = workers[i];
			// Hang-up and error are read as well: the read then returns what is left, or 0 or
			// less, which is what closes the worker.
			if(worker.fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
				continue;
			char buffer[65536];
			const ssize_t n = read(worker.fd, buffer, sizeof(buffer));
			if(n <= 0)
			{
				close(worker.fd);
				worker.fd = -1;
				--open;
				continue;
			}
			// A read can end in the middle of a line or bring several, so bytes are collected and
			// whole lines are cut from the front.
			worker.pending.append(buffer, static_cast<std::size_t>(n));
			for(std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;)
			{
				const std::string line = worker.pending.substr(0, end);
				worker.pending.erase(0, end + 1);
				if(line == "L")
					++livesDone;
				else if(line.rfind("S ", 0) == 0)
				{
					// In "S 12 {...}" the search from position 2 finds the space at 4, so the
					// index is "12" and the JSON starts at 5. Later spaces inside the JSON do not
					// matter.
					const auto space = line.find(' ', 2);
					const std::size_t index = std::stoul(line.substr(2, space - 2));
					if(index < streams.size() && StatsFromJson(line.substr(space + 1), streams[index].stats, streams[index].log))
						received[index] = true;
				}
			}
		}
		if(options.progress)
			options.progress(std::min(livesDone, options.lives), options.lives);
	}
	// Reaps the children so that none stays behind as a zombie.
	for(const auto& worker : workers)
		waitpid(worker.pid, nullptr, 0);
	for(std::size_t index = 0; index < streams.size(); ++index)
		if(!received[index])
		{
			Stream& stream = streams[index];
			// Clears whatever an unreadable message may have left, then records the loss as an
			// error, so the report shows it rather than a silently smaller total.
			stream.stats = {};
			stream.stats.streams = 1;
			stream.stats.errors["Worker"] = 1;
			stream.stats.errorExamples["Worker"] = "Worker: the process playing stream " + std::to_string(index) + " ended without its counts";
		}
}

}  // namespace

BalanceRunResult RunBalance(PullLib& lib, const BalanceRunOptions& options)
{
	std::vector<Stream> streams = Streams(options);
	// hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
	const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
	// More workers than streams would have nothing to do: 5200 lives in streams of 100 make 52
	// streams, so 64 jobs become 52. The inner max keeps the upper bound of clamp at 1 when there
	// are no streams.
	const int jobs = std::clamp(options.jobs > 0 ? options.jobs : cores, 1, std::max(1, static_cast<int>(streams.size())));

	if(options.model == BalanceRunOptions::Model::Game)
	{
		// This path does not use lib; the workers play through PlayGameStream.
		RunGameStreams(streams, jobs, options);
		if(options.progress)
			options.progress(options.lives, options.lives);
		BalanceRunResult result;
		result.jobs = jobs;
		for(auto& stream : streams)
		{
			result.stats.Merge(stream.stats);
			result.log.insert(result.log.end(), stream.log.begin(), stream.log.end());
		}
		return result;
	}

	// Each next++ hands out a different index, so no two threads write the same slot and the slots
	// need no lock.
	std::atomic<long long> next{0};
	std::atomic<long long> livesDone{0};
	const auto work = [&] {
		for(long long index = next++; index < static_cast<long long>(streams.size()); index = next++)
		{
			// Each stream starts from its own copy of the save's values; the save is never written.
			platform::Prefs::ThreadStore store;
			Stream& stream = streams[static_cast<std::size_t>(index)];
			// The setup is copied because its number of lives differs per stream; the last stream
			// may be shorter.
			BalanceChecker::Setup setup = options.setup;
			setup.lives = static_cast<int>(stream.lives);
			BalanceChecker checker(lib, setup, StreamSeed(options.seed, index));
			// onLife is given a running total, so only the difference is added to the shared
			// counter: reports of 3 and then 5 add 3 and then 2.
			long long counted = 0;
			checker.onLife = [&](long long lives) {
				livesDone += lives - counted;
				counted = lives;
			};
			checker.Test();
			// A stream that ended early (the ending, an error) counts its lives as done for the bar.
			livesDone += stream.lives - counted;
			stream.stats = checker.Stats();
			stream.log = checker.LogLines();
		}
	};
	// The workers copy the process's store, which must exist before they start.
	platform::Prefs::HasPending();
	std::vector<std::thread> workers;
	for(int i = 0; i < jobs; ++i)
		workers.emplace_back(work);
	std::atomic<bool> finished{false};
	// On this path progress is called from the watcher thread while the workers run, and from the
	// calling thread just once, after the join. A callback that touches shared state has to allow
	// for that.
	std::thread watcher;
	if(options.progress)
	{
		watcher = std::thread([&] {
			while(!finished)
			{
				options.progress(livesDone.load(), options.lives);
				std::this_thread::sleep_for(std::chrono::milliseconds(100));
			}
		});
	}
	for(auto& worker : workers)
		worker.join();
	// Set after the workers have joined; the watcher notices it after its current sleep, at most
	// about 100 ms later.
	finished = true;
	if(watcher.joinable())
		watcher.join();
	// The watcher's last report may predate the last lives, so the bar is brought to its end here.
	if(options.progress)
		options.progress(options.lives, options.lives);

	BalanceRunResult result;
	result.jobs = jobs;
	for(auto& stream : streams)
	{
		result.stats.Merge(stream.stats);
		result.log.insert(result.log.end(), stream.log.begin(), stream.log.end());
	}
	return result;
}

// --- The report ---

namespace {

// Replaces character by character, so an & produced here is not escaped again; calling it twice on
// a text would do that. Single quotes pass through, so attributes holding such text need double
// quotes.
std::string Escape(const std::string& text)
{
	std::string out;
	for(const char c : text)
	{
		switch(c)
		{
		case '&': out += "&amp;"; break;
		case '<': out += "&lt;"; break;
		case '>': out += "&gt;"; break;
		case '"': out += "&quot;"; break;
		default: out += c;
		}
	}
	return out;
}

// The label is plain text; the charts escape it when they draw it.
struct Bar
{
	std::string label;
	double value = 0;
};

// A horizontal bar chart; labels on the left, values at the bar's end.
std::string BarChart(const std::vector<Bar>& bars, const std::string& unit = "")
{
	if(bars.empty())
		return "<p class=\"none\">Nothing to show.</p>";
	double top = 0;
	for(const auto& bar : bars)
		top = std::max(top, bar.value);
	const int row = 18;
	const int labelWidth = 190;
	const int width = 720;
	const int height = static_cast<int>(bars.size()) * row + 4;
	std::ostringstream svg;
	svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
		<< "\" role=\"img\">";
	for(std::size_t i = 0; i < bars.size(); ++i)
	{
		const int y = static_cast<int>(i) * row + 2;
		// Bars scale to the largest value, which gets 720 - 190 - 80 = 450 pixels; half that value
		// gets 225. The 80 leave room for the number after the bar, and the test on top avoids
		// dividing by zero when every value is 0.
		const double length = top > 0 ? bars[i].value / top * (width - labelWidth - 80) : 0;
		svg << "<text x=\"" << labelWidth - 6 << "\" y=\"" << y + 13 << "\" text-anchor=\"end\">"
			<< Escape(bars[i].label) << "</text>";
		svg << "<rect x=\"" << labelWidth << "\" y=\"" << y + 2 << "\" width=\"" << std::max(0.0, length)
			<< "\" height=\"" << row - 4 << "\"/>";
		svg << "<text x=\"" << labelWidth + length + 4 << "\" y=\"" << y + 13 << "\">" << bars[i].value << unit
			<< "</text>";
	}
	svg << "</svg>";
	return svg.str();
}

// Vertical columns, for a histogram.
std::string Columns(const std::vector<Bar>& bars)
{
	if(bars.empty())
		return "<p class=\"none\">Nothing to show.</p>";
	double top = 0;
	for(const auto& bar : bars)
		top = std::max(top, bar.value);
	const int width = 720;
	const int height = 220;
	// The 680 pixels inside the margins are shared equally: 10 bars get 68 each.
	const double column = static_cast<double>(width - 40) / static_cast<double>(bars.size());
	std::ostringstream svg;
	svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height + 30
		<< "\" role=\"img\">";
	for(std::size_t i = 0; i < bars.size(); ++i)
	{
		// SVG's y grows downwards, so a column starts at height - h to stand on the base line: at
		// half the top value, h and y are both 110.
		const double h = top > 0 ? bars[i].value / top * height : 0;
		const double x = 20 + static_cast<double>(i) * column;
		// Keeps crowded columns visible: 400 bars get 1.7 pixels each, and the gap of 2 would make
		// the width negative.
		svg << "<rect x=\"" << x << "\" y=\"" << height - h << "\" width=\"" << std::max(1.0, column - 2)
			<< "\" height=\"" << h << "\"><title>" << Escape(bars[i].label) << ": " << bars[i].value
			<< "</title></rect>";
		// Above 24 bars the labels are thinned out so that they do not overlap: with 60 bars the
		// step is 60 / 12 + 1 = 6. The title element still gives each column its label on hover.
		if(bars.size() <= 24 || i % (bars.size() / 12 + 1) == 0)
			svg << "<text x=\"" << x << "\" y=\"" << height + 16 << "\" font-size=\"10\">" << Escape(bars[i].label)
				<< "</text>";
	}
	svg << "</svg>";
	return svg.str();
}

// Escapes the cells itself, so callers pass plain text. Row lengths are not checked against the
// head.
std::string Table(const std::vector<std::string>& head, const std::vector<std::vector<std::string>>& rows)
{
	std::ostringstream html;
	html << "<table><tr>";
	for(const auto& cell : head)
		html << "<th>" << Escape(cell) << "</th>";
	html << "</tr>";
	for(const auto& row : rows)
	{
		html << "<tr>";
		for(const auto& cell : row)
			html << "<td>" << Escape(cell) << "</td>";
		html << "</tr>";
	}
	html << "</table>";
	return html.str();
}

// Only the title is escaped; chart and table must already be finished HTML.
std::string Section(const std::string& title, const std::string& chart, const std::string& table)
{
	return "<section><h2>" + Escape(title) + "</h2>" + chart + "<details><summary>Table</summary>" + table
		+ "</details></section>\n";
}

// Gives "name (12)" for a known id and "#12" for an unknown one, so the number can be read in both
// cases.
std::string CharacterLabel(int id)
{
	const auto name = CharacterUnlock::CharacterName.find(id);
	return name == CharacterUnlock::CharacterName.end() ? "#" + std::to_string(id) : name->second + " (" + std::to_string(id) + ")";
}

}  // namespace

// The options must be those of the run itself: the model, the seed and the lives asked for are
// printed from them, while the lives played come from the result.
std::string BalanceReportHtml(const BalanceRunResult& result, const BalanceRunOptions& options)
{
	const BalanceStats& s = result.stats;
	std::ostringstream html;
	html << "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Balance report</title><style>"
		"body{font-family:sans-serif;margin:2em;max-width:64em;color:#222}h1{font-size:1.6em}"
		"h2{font-size:1.2em;border-bottom:1px solid #ccc;padding-top:1em}svg text{font-size:12px;fill:#222}"
		"svg rect{fill:#4a7a9c}table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #ccc;"
		"padding:2px 8px;text-align:right}th{background:#eee}.none{color:#888}.error{color:#a00}"
		"</style></head><body>\n";
	html << "<h1>Balance report</h1><p>Model: " << (options.model == BalanceRunOptions::Model::Game ? "the game's turn" : "the simulator's model")
		<< ". Seed " << options.seed << ", " << s.lives << " lives played of " << options.lives << " asked, "
		<< s.allTurns << " answers, " << s.streams << " streams of up to " << options.streamLives << " lives on "
		<< result.jobs << " workers; " << s.endings << " streams reached the ending.</p>\n";
	if(s.lives > 0)
		html << "<p>A life lasts " << static_cast<double>(s.allTurns) / static_cast<double>(s.lives)
			<< " answers on average. Answers by stage: " << s.turns[1] << ", " << s.turns[2] << ", " << s.turns[3] << ".</p>\n";

	// Life lengths, in buckets of ten answers.
	{
		// Integer division picks the bucket: a life of 37 answers falls into bucket 3, labelled
		// "30-39".
		std::map<int, long long> buckets;
		for(const auto& [length, count] : s.lifeLengths)
			buckets[length / 10] += count;
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		// rbegin may not be dereferenced on an empty map. Buckets without lives are added as
		// zeros, so that the histogram's axis has no gaps.
		if(!buckets.empty())
			for(int b = 0; b <= buckets.rbegin()->first; ++b)
			{
				const long long count = buckets.count(b) ? buckets[b] : 0;
				const std::string label = std::to_string(b * 10) + "-" + std::to_string(b * 10 + 9);
				bars.push_back({label, static_cast<double>(count)});
				rows.push_back({label, std::to_string(count)});
			}
		html << Section("Life length (answers)", Columns(bars), Table({"answers", "lives"}, rows));
	}
	// Deaths by parameter.
	{
		// The order must match the indices of limitDeaths: the four upper limits first, then the
		// four lower ones.
		const char* names[] = {"Safety high", "Influence high", "Money high", "Secrecy high", "Safety low",
			"Influence low", "Money low", "Secrecy low"};
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		for(int i = 0; i < 8; ++i)
		{
			bars.push_back({names[i], static_cast<double>(s.limitDeaths[static_cast<std::size_t>(i)])});
			rows.push_back({names[i], std::to_string(s.limitDeaths[static_cast<std::size_t>(i)])});
		}
		html << Section("Deaths by parameter", BarChart(bars), Table({"limit", "deaths"}, rows));
	}
	// Deaths by cause.
	{
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		// Starts at 1, so index 0 is not shown. Row 0 of deaths supplies the "all" column and
		// decides whether a cause is listed.
		for(int id = 1; id < BalanceStats::Deaths; ++id)
			if(s.deaths[0][static_cast<std::size_t>(id)] > 0)
			{
				bars.push_back({"death " + std::to_string(id), static_cast<double>(s.deaths[0][static_cast<std::size_t>(id)])});
				rows.push_back({std::to_string(id), std::to_string(s.deaths[0][static_cast<std::size_t>(id)]),
					std::to_string(s.deaths[1][static_cast<std::size_t>(id)]), std::to_string(s.deaths[2][static_cast<std::size_t>(id)]),
					std::to_string(s.deaths[3][static_cast<std::size_t>(id)])});
			}
		html << Section("Deaths by cause", BarChart(bars), Table({"death", "all", "stage 1", "stage 2", "stage 3"}, rows));
	}
	// Characters and cards by stage.
	for(int stage = 1; stage <= 3; ++stage)
	{
		// The count comes first in the pair so that it leads the sort. Sorting through reverse
		// iterators gives descending order, with the higher id first among equal counts.
		std::vector<std::pair<long long, int>> order;
		for(int id = 0; id < BalanceStats::Characters; ++id)
			if(const long long n = s.charactersUsed[static_cast<std::size_t>(stage)][static_cast<std::size_t>(id)]; n > 0)
				order.push_back({n, id});
		std::sort(order.rbegin(), order.rend());
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		for(const auto& [n, id] : order)
		{
			bars.push_back({CharacterLabel(id), static_cast<double>(n)});
			rows.push_back({CharacterLabel(id), std::to_string(n)});
		}
		html << Section("Characters drawn, stage " + std::to_string(stage), BarChart(bars), Table({"character", "draws"}, rows));
	}
	for(int stage = 1; stage <= 3; ++stage)
	{
		std::vector<std::pair<long long, int>> order;
		for(int id = 0; id < BalanceStats::Cards; ++id)
			if(const long long n = s.cardsUsed[static_cast<std::size_t>(stage)][static_cast<std::size_t>(id)]; n > 0)
				order.push_back({n, id});
		std::sort(order.rbegin(), order.rend());
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		for(std::size_t i = 0; i < order.size(); ++i)
		{
			// The chart stops at 30 cards; the table lists every card that was used.
			if(i < 30)
				bars.push_back({"card " + std::to_string(order[i].second), static_cast<double>(order[i].first)});
			rows.push_back({std::to_string(order[i].second), std::to_string(order[i].first)});
		}
		html << Section("Cards on the table, stage " + std::to_string(stage) + " (the 30 most frequent)", BarChart(bars),
			Table({"card", "times"}, rows));
	}
	// Story-card spacing.
	{
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		for(const int card : BalanceChecker::StoryCards)
		{
			const auto found = s.storySpacing.find(card);
			// A story card without a measured spacing keeps a table row with 0 times, but gets no
			// bar; this also avoids a division by zero.
			if(found == s.storySpacing.end() || found->second.times == 0)
			{
				rows.push_back({std::to_string(card), "0", "", "", ""});
				continue;
			}
			const auto& spacing = found->second;
			const double mean = static_cast<double>(spacing.sum) / static_cast<double>(spacing.times);
			// The chart rounds to one decimal, 12.3456 to 12.3, while the table keeps the six
			// decimals of to_string.
			bars.push_back({"card " + std::to_string(card), std::round(mean * 10) / 10});
			rows.push_back({std::to_string(card), std::to_string(spacing.times), std::to_string(mean),
				std::to_string(spacing.min), std::to_string(spacing.max)});
		}
		html << Section("Story cards: cards drawn since the story card before (mean)", BarChart(bars),
			Table({"card", "times", "mean", "min", "max"}, rows));
	}
	// Errors and warnings.
	{
		std::vector<Bar> bars;
		std::vector<std::vector<std::string>> rows;
		for(const auto& [code, count] : s.errors)
		{
			bars.push_back({code, static_cast<double>(count)});
			const auto example = s.errorExamples.find(code);
			rows.push_back({code, std::to_string(count), example == s.errorExamples.end() ? "" : example->second});
		}
		html << Section("Errors that stopped a stream", BarChart(bars), Table({"code", "streams", "first message"}, rows));
		// The two vectors are reused, so they must be emptied or the errors would show up again
		// among the warnings.
		bars.clear();
		rows.clear();
		for(const auto& [text, count] : s.warnings)
		{
			bars.push_back({text, static_cast<double>(count)});
			rows.push_back({text, std::to_string(count)});
		}
		html << Section("Warnings in the log", BarChart(bars), Table({"warning", "times"}, rows));
	}
	html << "</body></html>\n";
	return html.str();
}
