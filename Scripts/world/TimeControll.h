#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

// A moment in UTC, to the second.
using UtcTime = std::chrono::sys_seconds;

// The parts of a moment as the calendar writes them.
struct UtcParts
{
	int year = 0;
	int month = 0;
	int day = 0;
	int hour = 0;
	int minute = 0;
	int second = 0;
};

// The UTC clock of the research cooldowns: the time server's date, asked once when the game scene
// starts, advanced by the game's own clock. Without an answer it stays on a fixed date in 2020.
class TimeControll : public platform::Component
{
public:
	// --- The clock ---
	// The start moment plus the seconds the game has run.
	static UtcTime UtcNow();
	// Set when the last request failed; nothing depends on it.
	static bool FailedToRequest();
	static UtcTime FallbackTime();

	// --- The request ---
	// Starts the request on a worker thread and returns at once.
	static void InitializeTime();
	// The request itself: asks the time server and sets the clock (to the fallback on any failure).
	static std::future<void> GetUtcTimeAsync();
	// Keeps the request's outcome; an error it raised is logged on the main thread by the component.
	static void WrapErrors(std::future<void> task);

	// The daytime answer's date: the 17 characters from index 7, exactly "yy-MM-dd HH:mm:ss".
	static std::optional<UtcTime> ParseDaytime(std::string_view answer);

	// --- Calendar helpers ---
	static UtcParts Split(UtcTime time);
	// Empty for a date that does not exist.
	static std::optional<UtcTime> Join(const UtcParts& parts);

	// The server asked: "timeServer" of the settings (host, port, connectSeconds, readSeconds).
	struct Server
	{
		std::string host;
		int port = 13;
		double connectSeconds = 3.0;
		double readSeconds = 3.0;
	};
	static Server ServerFromSettings();
	// The server asked in place of the setting's (the game's --time-server, tests); an empty host asks
	// none. Cleared by ResetForTests.
	static void OverrideServer(const Server& server);
	// "HOST" or "HOST:PORT" with the setting's timeouts; empty for a port that is not a number.
	static std::optional<Server> ParseServer(const std::string& text);
	// Blocks until the request in flight (if any) has finished; tests only.
	static void WaitForRequestForTests();
	// Without an override, no server at all rather than the setting's (the tests, which reach only
	// servers of their own); kept through ResetForTests.
	static void AskNoServerByDefault();
	// The fallback clock, no override, nothing to report.
	static void ResetForTests();

	// --- Lifecycle ---
	// Sets the fallback date and starts the request.
	void Start() override;
	// Logs what the last request reported, once.
	void Update() override;

private:
	// The worker's part: ask, parse, set the clock, leave a line for the log.
	static void Ask(const Server& server, std::int64_t askedAt);

	// Seconds since the epoch of the moment that game time 0 stands for. The worker writes it once;
	// the main thread reads it: an atomic, so the handover is whole.
	static std::atomic<std::int64_t> _utcStartTime;
	static std::atomic<bool> _failedToRequest;
	static std::optional<Server> _serverOverride;
	static std::shared_future<void> _inFlight;
	static bool _askNoServer;
};
