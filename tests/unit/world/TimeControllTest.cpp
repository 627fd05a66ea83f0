/*
 * Tests the game clock that is set from a time server, using real sockets on the local machine.
 * DaytimeServer plays the server on its own thread, and Ask() points TimeControll at it, starts
 * the request and waits for it to end. From there the tests compare UtcNow() with the date sent,
 * or with the fallback date when the request fails. TimeControll keeps its state between calls, so
 * the fixture resets it before and after each test.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "world/TimeControll.h"

namespace {

using namespace std::chrono;

// A server on 127.0.0.1 that takes one connection, sends its answer (if any) and closes. A held server
// keeps the connection open without a word until Release(), then answers; one never released stays
// silent until the test ends.
class DaytimeServer
{
public:
	explicit DaytimeServer(std::string answer, bool held = false) : _answer(std::move(answer)), _held(held)
	{
		_socket = ::socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in address{};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		// Port 0 lets the system pick a free port, which getsockname reads back below, so tests do
		// not clash over a fixed number.
		address.sin_port = 0;
		const int yes = 1;
		::setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
		EXPECT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
		EXPECT_EQ(::listen(_socket, 1), 0);
		socklen_t length = sizeof address;
		::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
		_port = ntohs(address.sin_port);
		// The thread starts only after listen(), so a client may connect as soon as the
		// constructor returns: the system queues the connection until accept() takes it.
		_thread = std::thread([this] { Serve(); });
	}

	~DaytimeServer()
	{
		// The order matters. The flag ends the wait of a held server, and the shutdown wakes an
		// accept() that no client has reached, as Linux does for a listening socket. Only then can
		// join() return, and the socket is closed last so that the thread never uses a closed
		// descriptor.
		_stop = true;
		::shutdown(_socket, SHUT_RDWR);
		_thread.join();
		::close(_socket);
	}

	int Port() const { return _port; }
	void Release() { _held = false; }

private:
	void Serve()
	{
		const int client = ::accept(_socket, nullptr, nullptr);
		if(client < 0)
			return;
		// Checks every 10 ms whether it was released or the test is over, so a silent server
		// cannot block the destructor.
		while(_held && !_stop)
			std::this_thread::sleep_for(milliseconds(10));
		// An empty answer closes the connection without sending. MSG_NOSIGNAL turns a client that
		// has already gone into a failed send, where SIGPIPE would otherwise end the whole test
		// program.
		if(!_answer.empty() && !_stop)
			::send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
		::close(client);
	}

	std::string _answer;
	// Atomic because the test's thread clears it while the server's thread reads it.
	std::atomic<bool> _held;
	int _socket = -1;
	int _port = 0;
	std::atomic<bool> _stop{false};
	std::thread _thread;
};

// A port on 127.0.0.1 where nobody listens: bound, then let go.
int RefusingPort()
{
	// Nothing ever calls listen() on this socket, so a connection to the port is refused at once
	// instead of timing out.
	const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
	sockaddr_in address{};
	address.sin_family = AF_INET;
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
	socklen_t length = sizeof address;
	::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
	::close(probe);
	return ntohs(address.sin_port);
}

UtcTime At(int year, int month, int day, int hour, int minute, int second)
{
	// Takes the value out of the optional unchecked, so it may be given real dates only.
	return *TimeControll::Join({year, month, day, hour, minute, second});
}

class TimeControllTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TimeControll::ResetForTests();
		platform::Time::Reset();
	}
	void TearDown() override { TimeControll::ResetForTests(); }

	// One request to 127.0.0.1 at port, waited for.
	void Ask(int port, double readSeconds = 2.0)
	{
		TimeControll::Server server;
		server.host = "127.0.0.1";
		server.port = port;
		server.connectSeconds = 2.0;
		server.readSeconds = readSeconds;
		// The override has to come before InitializeTime(), which starts the request with the
		// server set at that moment.
		TimeControll::OverrideServer(server);
		TimeControll::InitializeTime();
		TimeControll::WaitForRequestForTests();
	}
};

TEST_F(TimeControllTest, ParsesTheDateAtItsPlaceInTheDaytimeAnswer)
{
	// The line break and the five-digit number with its space take up characters 0 to 6, so the
	// date starts at 7. Two-digit years must land in the right century: 23 is 2023 and 99 is 1999.
	EXPECT_EQ(TimeControll::ParseDaytime("\n60078 23-05-14 09:30:12 50 0 0 804.2 UTC(NIST) *\n"), At(2023, 5, 14, 9, 30, 12));
	EXPECT_EQ(TimeControll::ParseDaytime("\n51544 99-12-31 23:59:59 00 0 0"), At(1999, 12, 31, 23, 59, 59));
	const char* wrong[] = {
		"60078 23-05-14 09:30:12 50 0 0",  // no line break first: the wrong characters fall under the pattern
		"\n60078 23-05-14 09:30",          // short
		"\n60078 23/05/14 09:30:12 50",    // other separators
		"\n60078 23-13-14 09:30:12 50",    // no month 13
		"\n60078 23-02-30 09:30:12 50",    // no 30 February
		"\n60078 23-05-14 24:00:00 50",    // no hour 24
		"\n60078 2x-05-14 09:30:12 50",
		"",
	};
	for(const char* answer : wrong)
		EXPECT_FALSE(TimeControll::ParseDaytime(answer)) << answer;
}

TEST_F(TimeControllTest, ServerAnswerSetsTheClockWhichThenRunsWithTheGame)
{
	DaytimeServer server("\n60078 23-05-14 09:30:12 50 0 0 804.2 UTC(NIST) *\n");
	Ask(server.Port());
	EXPECT_FALSE(TimeControll::FailedToRequest());
	EXPECT_EQ(TimeControll::UtcNow(), At(2023, 5, 14, 9, 30, 12));
	// 300 frames of 1/60 second make 5 seconds, so the clock moves from 09:30:12 to 09:30:17.
	for(int frame = 0; frame < 300; ++frame)
		platform::Time::BeginFrame(1.f / 60.f);
	EXPECT_EQ(TimeControll::UtcNow(), At(2023, 5, 14, 9, 30, 17));
}

TEST_F(TimeControllTest, AnswerStandsForTheMomentItWasAskedNotForTheStartOfTheGame)
{
	// Lets 10 seconds of game time pass before asking. If the answer were counted from the start
	// of the game, the clock would read 09:30:22.
	for(int frame = 0; frame < 40; ++frame)
		platform::Time::BeginFrame(0.25f);
	DaytimeServer server("\n60078 23-05-14 09:30:12 50 0 0\n");
	Ask(server.Port());
	EXPECT_EQ(TimeControll::UtcNow(), At(2023, 5, 14, 9, 30, 12));
}

TEST_F(TimeControllTest, AnyFailureLeavesTheClockOnTheFallbackDate)
{
	const UtcTime fallback = At(2020, 1, 1, 1, 1, 0);
	struct Case
	{
		const char* name;
		std::string answer;
		bool silent;
	};
	// The silent server is held and never released, so that case ends only through the read limit,
	// cut to 0.3 seconds below to keep the test short.
	const Case cases[] = {
		{"short answer", "\n60078 23-05", false},
		{"garbage", "HTTP/1.1 400 Bad Request\r\n\r\n", false},
		{"closed without a word", "", false},
		{"silent server", "", true},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// Clears the result of the previous case, so that each failure is shown by its own
		// request.
		TimeControll::ResetForTests();
		DaytimeServer server(c.answer, c.silent);
		Ask(server.Port(), 0.3);
		EXPECT_TRUE(TimeControll::FailedToRequest());
		EXPECT_EQ(TimeControll::UtcNow(), fallback);
	}
	SCOPED_TRACE("refused");
	TimeControll::ResetForTests();
	Ask(RefusingPort());
	EXPECT_TRUE(TimeControll::FailedToRequest());
	EXPECT_EQ(TimeControll::UtcNow(), fallback);
}

TEST_F(TimeControllTest, TheCallerGoesOnWhileTheServerHasNotAnswered)
{
	// The server answers only once released, and it is released after the call has returned.
	DaytimeServer server("\n60078 23-05-14 09:30:12 50 0 0\n", true);
	TimeControll::Server held;
	held.host = "127.0.0.1";
	held.port = server.Port();
	// A long read limit, so the request does not time out before the server is released.
	held.readSeconds = 10.0;
	TimeControll::OverrideServer(held);
	TimeControll::InitializeTime();
	// The server is still held here, so InitializeTime() must have returned without waiting, and
	// the clock shows the fallback date until the answer arrives.
	EXPECT_EQ(TimeControll::UtcNow(), At(2020, 1, 1, 1, 1, 0));
	server.Release();
	TimeControll::WaitForRequestForTests();
	EXPECT_EQ(TimeControll::UtcNow(), At(2023, 5, 14, 9, 30, 12));
}

TEST_F(TimeControllTest, ServerOptionReadsHostAndPort)
{
	// Without a port in the text, 13 is used, the standard port of the daytime service.
	EXPECT_EQ(TimeControll::ParseServer("time.example.org")->port, 13);
	const auto server = TimeControll::ParseServer("127.0.0.1:1313");
	ASSERT_TRUE(server);
	EXPECT_EQ(server->host, "127.0.0.1");
	EXPECT_EQ(server->port, 1313);
	// A port must be a number from 1 to 65535: an empty one, one with a letter, 70000 and 0 are
	// all refused.
	for(const char* wrong : {"host:", "host:x1", "host:70000", "host:0"})
		EXPECT_FALSE(TimeControll::ParseServer(wrong)) << wrong;
}

}  // namespace
