/*
 * Keeps a UTC clock as a start moment plus the seconds the game has run, and sets that moment from
 * a time server. Start puts the fallback date in place and launches a detached worker; the worker
 * runs Ask, which queries the server, parses the answer and stores the new start moment. The main
 * thread and the worker share two atomics and one locked log line, which Update takes out and
 * logs. The future kept in _inFlight carries an exception from the worker back to Update, which
 * then returns the clock to the fallback.
 */
#include "world/TimeControll.h"

#include <cmath>
#include <memory>
#include <system_error>
#include <thread>

#include "content/Content.h"
#include "platform/log/Log.h"
#include "platform/net/TcpClient.h"
#include "platform/scene/StaticState.h"
#include "platform/time/Time.h"

using namespace std::chrono;

namespace {
	std::int64_t SecondsOf(UtcTime time)
	{
		return time.time_since_epoch().count();
	}

	std::int64_t DeviceNow()
	{
		return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
	}

	// The worker's line for the log. Never destroyed, so that a request still running when the game
	// ends finds it in place.
	struct Reports
	{
		std::mutex lock;
		std::string line;
	};

	Reports& TheReports()
	{
		// Built on first use, so it is there for its callers whatever the order in which statics
		// are set up.
		static Reports* reports = new Reports;
		return *reports;
	}

	// Reads exactly two digits and checks no bounds, so the caller must ensure that text holds at
	// + 2 characters. For "47" value goes 0, 4, 47; on false it may hold a partial number.
	bool Digits(std::string_view text, std::size_t at, int& value)
	{
		value = 0;
		for(std::size_t i = at; i < at + 2; ++i)
		{
			if(text[i] < '0' || text[i] > '9')
				return false;
			value = value * 10 + (text[i] - '0');
		}
		return true;
	}
}

// Until a scene starts the clock, it reads the device's own.
std::atomic<std::int64_t> TimeControll::_utcStartTime{DeviceNow()};
std::atomic<bool> TimeControll::_failedToRequest{false};
// Needs no lock: the worker is given its own copy of the Server and does not read this.
std::optional<TimeControll::Server> TimeControll::_serverOverride;
std::shared_future<void> TimeControll::_inFlight;
bool TimeControll::_askNoServer = false;

namespace {
const platform::StaticState::Registration resetStatics(&TimeControll::ResetForTests);
}  // namespace

UtcTime TimeControll::FallbackTime()
{
	return sys_days{year{2020} / January / 1} + hours{1} + minutes{1};
}

UtcTime TimeControll::UtcNow()
{
	// Whole seconds only. If the server says T when the game has run 40 seconds, Ask stores T -
	// 40, and at 100 seconds this returns T + 60.
	const double uptime = std::floor(static_cast<double>(platform::Time::TimeSinceStart()));
	return UtcTime{seconds{_utcStartTime.load()}} + seconds{static_cast<std::int64_t>(uptime)};
}

bool TimeControll::FailedToRequest()
{
	return _failedToRequest.load();
}

UtcParts TimeControll::Split(UtcTime time)
{
	// floor rounds towards the past, so the rest is 0 to 86399 seconds even before 1970: one
	// second before the epoch gives 1969-12-31 23:59:59.
	const sys_days day = floor<days>(time);
	const year_month_day date{day};
	const hh_mm_ss<seconds> clock{time - day};
	return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
		static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(clock.hours().count()),
		static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count())};
}

std::optional<UtcTime> TimeControll::Join(const UtcParts& parts)
{
	// Checked before the casts below, since a negative or large number would not survive the
	// narrow calendar types; ok() then turns down dates such as 30 February.
	if(parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31)
		return std::nullopt;
	const year_month_day date{year{parts.year}, month{static_cast<unsigned>(parts.month)}, day{static_cast<unsigned>(parts.day)}};
	if(!date.ok() || parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59 || parts.second < 0
		|| parts.second > 59)
		return std::nullopt;
	return sys_days{date} + hours{parts.hour} + minutes{parts.minute} + seconds{parts.second};
}

std::optional<UtcTime> TimeControll::ParseDaytime(std::string_view answer)
{
	// A line break, a five-digit day number, a space, then "yy-MM-dd HH:mm:ss".
	constexpr std::size_t At = 7;
	constexpr std::string_view Pattern = "00-00-00 00:00:00";
	// Seven characters to skip and 17 to read make 24 the shortest answer accepted; this also
	// keeps Digits within bounds.
	if(answer.size() < At + Pattern.size())
		return std::nullopt;
	const std::string_view date = answer.substr(At, Pattern.size());
	// A 0 in the pattern marks a place that Digits checks later; the dashes, the space and the
	// colons must match here.
	for(std::size_t i = 0; i < Pattern.size(); ++i)
		if(Pattern[i] != '0' && date[i] != Pattern[i])
			return std::nullopt;
	UtcParts parts;
	if(!Digits(date, 0, parts.year) || !Digits(date, 3, parts.month) || !Digits(date, 6, parts.day)
		|| !Digits(date, 9, parts.hour) || !Digits(date, 12, parts.minute) || !Digits(date, 15, parts.second))
		return std::nullopt;
	// Two-digit years as the invariant calendar reads them: up to 49 in this century.
	parts.year += parts.year <= 49 ? 2000 : 1900;
	return Join(parts);
}

TimeControll::Server TimeControll::ServerFromSettings()
{
	// An override wins even after AskNoServerByDefault.
	if(_serverOverride)
		return *_serverOverride;
	if(_askNoServer)
		return Server{};
	Server server;
	server.host = Content::SettingString("timeServer/host");
	server.port = static_cast<int>(Content::SettingNumber("timeServer/port", 13));
	server.connectSeconds = Content::SettingNumber("timeServer/connectSeconds", 3.0);
	server.readSeconds = Content::SettingNumber("timeServer/readSeconds", 3.0);
	return server;
}

void TimeControll::OverrideServer(const Server& server)
{
	_serverOverride = server;
}

std::optional<TimeControll::Server> TimeControll::ParseServer(const std::string& text)
{
	// Taken for its timeouts; host and port are both replaced.
	Server server = ServerFromSettings();
	server.host = text;
	server.port = 13;
	const auto colon = text.rfind(':');
	if(colon != std::string::npos)
	{
		server.host = text.substr(0, colon);
		const std::string port = text.substr(colon + 1);
		// At most five digits, so stoi cannot overflow; 99999 gets through here and fails the
		// range check.
		if(port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
			return std::nullopt;
		server.port = std::stoi(port);
		if(server.port < 1 || server.port > 65535)
			return std::nullopt;
	}
	return server;
}

void TimeControll::Ask(const Server& server, std::int64_t askedAt)
{
	platform::TcpClient::Request request;
	request.host = server.host;
	request.port = server.port;
	request.connectTimeout = server.connectSeconds;
	request.readTimeout = server.readSeconds;
	const platform::TcpClient::Answer answer = platform::TcpClient::ReadAll(request);
	std::optional<UtcTime> time;
	if(answer.ok)
		time = ParseDaytime(answer.text);
	std::string report;
	if(time)
	{
		_utcStartTime.store(SecondsOf(*time) - askedAt);
		_failedToRequest.store(false);
		report = "UTC time from " + server.host + " received.";
	}
	else
	{
		_utcStartTime.store(SecondsOf(FallbackTime()));
		_failedToRequest.store(true);
		report = "UTC time request failed (" + (answer.ok ? std::string("unreadable answer") : answer.error)
			+ "); the clock stays on 2020-01-01 01:01:00.";
	}
	Reports& reports = TheReports();
	// Taken only after the network call, so a slow server does not hold up Update.
	const std::lock_guard<std::mutex> lock(reports.lock);
	reports.line = std::move(report);
}

std::future<void> TimeControll::GetUtcTimeAsync()
{
	// Settings and game time are read here, on the caller's thread; the worker gets copies.
	const Server server = ServerFromSettings();
	// The game time the request starts at: the answer stands for that moment, so the clock reads the
	// server's time plus what the game ran since, not plus the whole uptime again.
	const auto askedAt = static_cast<std::int64_t>(std::floor(static_cast<double>(platform::Time::TimeSinceStart())));
	auto promise = std::make_shared<std::promise<void>>();
	// A future from a promise does not block when destroyed, unlike one from std::async, so a
	// caller may drop it.
	std::future<void> done = promise->get_future();
	// Detached: the game never waits for the server, and a scene that goes away leaves it be.
	std::thread([promise, server, askedAt] {
		try
		{
			Ask(server, askedAt);
			promise->set_value();
		}
		catch(...)
		{
			// An exception leaving a thread function would end the program; stored in the promise,
			// it is rethrown by get in Update.
			promise->set_exception(std::current_exception());
		}
	}).detach();
	return done;
}

void TimeControll::WrapErrors(std::future<void> task)
{
	_inFlight = task.share();
}

void TimeControll::InitializeTime()
{
	try
	{
		WrapErrors(GetUtcTimeAsync());
	}
	catch(const std::system_error& error)
	{
		// No thread to ask with: the clock keeps the fallback date.
		_failedToRequest.store(true);
		platform::Log::Line(std::string("UTC time request not started: ") + error.what());
	}
}

void TimeControll::AskNoServerByDefault()
{
	_askNoServer = true;
}

void TimeControll::WaitForRequestForTests()
{
	if(_inFlight.valid())
		_inFlight.wait();
}

void TimeControll::ResetForTests()
{
	// Must come first: a worker still running could overwrite the values reset below.
	WaitForRequestForTests();
	_inFlight = {};
	_serverOverride.reset();
	_utcStartTime.store(SecondsOf(FallbackTime()));
	_failedToRequest.store(false);
	Reports& reports = TheReports();
	const std::lock_guard<std::mutex> lock(reports.lock);
	reports.line.clear();
}

void TimeControll::Start()
{
	// Stored before the request starts, because the fallback could otherwise overwrite a quick
	// answer.
	_utcStartTime.store(SecondsOf(FallbackTime()));
	InitializeTime();
}

void TimeControll::Update()
{
	std::string report;
	{
		Reports& reports = TheReports();
		const std::lock_guard<std::mutex> lock(reports.lock);
		// Swapping under the lock empties the shared line, so a report is logged once, and the
		// logging itself happens outside the lock.
		report.swap(reports.line);
	}
	if(!report.empty())
		platform::Log::Line(report);
	// An error the request raised surfaces here, on the main thread.
	if(_inFlight.valid() && _inFlight.wait_for(seconds{0}) == std::future_status::ready)
	{
		try
		{
			_inFlight.get();
		}
		catch(const std::exception& error)
		{
			platform::Log::Line(std::string("UTC time request failed: ") + error.what());
			_utcStartTime.store(SecondsOf(FallbackTime()));
			_failedToRequest.store(true);
		}
		// Dropped after success too, so the same outcome is not looked at again on the next
		// update.
		_inFlight = {};
	}
}
