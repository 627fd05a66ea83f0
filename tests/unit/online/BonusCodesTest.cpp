/*
 * Tests the bonus code panel from the typed code to the granted reward. Some tests hand an answer
 * straight to ParseBonus; others press the button and let the request travel to a local server,
 * whose answer is posted to the main thread and applied there. Rewards land in Prefs and in the
 * static EventsManager::ProgressScale, so both are cleared between tests. The later tests cover
 * servers that fail and a panel that is gone before its answer comes.
 */
#include "content/Content.h"
#include "online/BonusCodesSystem.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/InputField.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "platform/time/MainThread.h"
#include "support/BonusServer.h"
#include "world/EventsManager.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using platform::Prefs;

namespace {

// Green marks an accepted answer; red marks an invalid code or a server error.
const platform::Color Green{0.f, 1.f, 0.f, 1.f};
const platform::Color Red{1.f, 0.f, 0.f, 1.f};

// The panel's parts in a scene of their own, on the game's English texts.
class BonusCodesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::MainThread::Clear();
		BonusCodesSystem::ResetForTests();
		// Tech points are kept in this static and not in Prefs, so emptying the store does not
		// clear them.
		EventsManager::ProgressScale = 0.f;
		platform::Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
		platform::Localization::SelectLocale(std::string("en"));
		GameContent content;
		// A short timeout lets the silent server below fail well within the 20 seconds that Redeem
		// waits.
		content.settings = {{"bonusServer", {{"timeoutSeconds", 1.5}}}};
		Content::Install(std::move(content));
		auto& scene = platform::SceneManager::ActiveScene();
		auto* panel = scene.CreateObject("Panel");
		result = scene.CreateObject("Result", panel)->AddComponent<platform::Text>();
		field = scene.CreateObject("Field", panel)->AddComponent<platform::InputField>();
		system = panel->AddComponent<BonusCodesSystem>();
		system->_code = field;
		system->_result = result;
	}
	void TearDown() override
	{
		// Requests still running are joined first. Cleared the other way round, the queue could
		// receive a late answer that would then run in the next test.
		platform::HttpClient::JoinAll();
		platform::MainThread::Clear();
		BonusCodesSystem::ResetForTests();
		EventsManager::ProgressScale = 0.f;
		platform::SceneTestReset();
	}

	// Types the code, presses the button and plays frames until the answer has come.
	void Redeem(const std::string& code)
	{
		field->text = code;
		system->TryToGetBonus();
		// The press itself must set this text, because the loop below takes any other text as the
		// answer.
		ASSERT_EQ(result->text, "Wait...");
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while(result->text == "Wait..." && std::chrono::steady_clock::now() < deadline)
		{
			// A frame lets the posted answer run on this thread, and the short sleep gives the
			// request time to finish. The deadline keeps a lost answer from hanging the test.
			driver.Frames(1);
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
	}

	platform::Driver driver;
	// The scene owns these objects, so the pointers are dead once SceneTestReset has run.
	platform::Text* result = nullptr;
	platform::InputField* field = nullptr;
	BonusCodesSystem* system = nullptr;
};

TEST_F(BonusCodesTest, EachAnswerGrantsItsBonusesAndSaysWhat)
{
	struct Case
	{
		const char* body;
		const char* shown;
		platform::Color color;
		float coins;
		int packsOfKind2;
		int adsDisabled;
		int back7;
		float tech;
	};
	// Records are split by ";" and their fields by ",", with the kind first: 1 is packs, 2 coins,
	// 3 tech points, 4 a card back, 5 no ads. So "1,2,3" gives 3 packs of kind 2, while "1,2"
	// lacks its count and grants nothing. An answer that starts with an empty record is an invalid
	// code, but one whose first record fails to parse still shows the green heading.
	const Case cases[] = {
		{"2,500", "Bonus received: \n 500 Orvan Coins ", Green, 500.f, 0, 0, 0, 0.f},
		{"1,2,3", "Bonus received: \n 3 packs ", Green, 0.f, 3, 0, 0, 0.f},
		{"5;4,7", "Bonus received: \n Ads disabled (pack ads still works) \n new cards back ", Green, 0.f, 0, 1, 1, 0.f},
		{"3,10", "Bonus received: \n 10 tech points ", Green, 0.f, 0, 0, 0, 10.f},
		{"2,5;", "Bonus received: \n 5 Orvan Coins ", Green, 5.f, 0, 0, 0, 0.f},     // a trailing separator
		{"9,1;2,5", "Bonus received: \n 5 Orvan Coins ", Green, 5.f, 0, 0, 0, 0.f},  // an unknown kind is skipped
		// A record that does not parse ends the answer there; what came before stays granted.
		{"2,100;3,x;2,5", "Bonus received: \n 100 Orvan Coins ", Green, 100.f, 0, 0, 0, 0.f},
		{"1,2", "Bonus received: ", Green, 0.f, 0, 0, 0, 0.f},
		{"2,5e3", "Bonus received: ", Green, 0.f, 0, 0, 0, 0.f},
		{"", "Code is not valid", Red, 0.f, 0, 0, 0, 0.f},
		{";2,5", "Code is not valid", Red, 0.f, 0, 0, 0, 0.f},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.body);
		// Each row starts from nothing, so the amounts checked are those of its own answer and not
		// a running sum.
		Prefs::UseMemory();
		EventsManager::ProgressScale = 0.f;
		system->ParseBonus(c.body);
		EXPECT_EQ(result->text, c.shown);
		EXPECT_EQ(result->color, c.color);
		EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), c.coins);
		EXPECT_EQ(Prefs::GetInt("packsAmount2"), c.packsOfKind2);
		EXPECT_EQ(Prefs::GetInt("AdsDisabled"), c.adsDisabled);
		EXPECT_EQ(Prefs::GetInt("back7status"), c.back7);
		EXPECT_FLOAT_EQ(EventsManager::ProgressScale, c.tech);
	}
}

TEST_F(BonusCodesTest, ABackAlreadyAvailableOrChosenStaysAsItIs)
{
	// A fresh grant writes status 1, as the table above shows, so granting again must not take a
	// back from 2 down to 1.
	Prefs::SetInt("back7status", 2);
	system->ParseBonus("4,7");
	EXPECT_EQ(Prefs::GetInt("back7status"), 2);
}

TEST_F(BonusCodesTest, AHugePackCountIsCappedAndSaysWhatWasGiven)
{
	system->ParseBonus("1,0,2000000000");
	// The count of two billion is cut to 100, and the message tells the capped number, not the one
	// asked for.
	EXPECT_EQ(Prefs::GetInt("packsAmount0"), 100);
	EXPECT_EQ(result->text, "Bonus received: \n 100 packs ");
}

TEST_F(BonusCodesTest, ThePanelAgainstTheStudiosServer)
{
	test::BonusServer server{R"({"WELCOME": "2,500", "OLD": {"response": "3,10", "expires": "2001-01-01"},
		"SHORT": "@@,,;;garbage"})"};
	ASSERT_TRUE(server.Ready()) << server.Error();
	// The test server's certificate is not among the system's authorities, so its own CA file has
	// to be passed along with the address.
	BonusCodesSystem::OverrideServer(server.BaseAddress(), server.CaFile());
	platform::LogCapture log;

	Redeem("WELCOME");
	EXPECT_EQ(result->text, "Bonus received: \n 500 Orvan Coins ");
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 500.f);
	EXPECT_TRUE(log.Contains("WELCOME:\nReceived: 2,500"));

	Redeem("NOPE");
	EXPECT_EQ(result->text, "Code is not valid");
	Redeem("OLD");
	EXPECT_EQ(result->text, "Code is not valid");
	// The expired code carries "3,10", which would have shown here as 10 tech points.
	EXPECT_FLOAT_EQ(EventsManager::ProgressScale, 0.f);
	Redeem("SHORT");
	EXPECT_EQ(result->text, "Bonus received: ");

	// A code with "/" and "?" still asks for one code, so it is unknown rather than a path of the server.
	Redeem("WELCOME/../WELCOME?x");
	EXPECT_EQ(result->text, "Code is not valid");
	// Still the 500 from the first redeem: the odd code did not reach WELCOME a second time.
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 500.f);
}

// A local port that takes connections and then says nothing, or says something that is not TLS.
class SilentServer {
public:
	explicit SilentServer(std::string reply = {}) : _reply(std::move(reply))
	{
		// The socket is bound and listening before the constructor returns, so a client can
		// connect even if the thread has not reached accept yet.
		_socket = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in address{};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
		listen(_socket, 4);
		// The port was left at 0, so the system chose a free one; getsockname tells which.
		socklen_t length = sizeof address;
		getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
		_port = ntohs(address.sin_port);
		// Serves a single client. The reply is sent without reading the request, and the
		// connection is then held open until the destructor asks for the end, so a client gets no
		// close to react to and must time out by itself.
		_thread = std::thread([this] {
			const int client = accept(_socket, nullptr, nullptr);
			if(client >= 0 && !_reply.empty())
				(void)!write(client, _reply.data(), _reply.size());
			while(!_stop)
				std::this_thread::sleep_for(std::chrono::milliseconds(10));
			if(client >= 0)
				close(client);
		});
	}
	~SilentServer()
	{
		// The flag ends the holding loop, and the shutdown wakes an accept that no client ever
		// answered, as with the probe below. Without both, join could wait forever. The join comes
		// before the members go, since the thread uses them.
		_stop = true;
		shutdown(_socket, SHUT_RDWR);
		close(_socket);
		_thread.join();
	}
	std::string Address() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
	std::string _reply;
	int _socket = -1;
	int _port = 0;
	// Set by the thread that destroys the server and read by the server's own thread, hence
	// atomic.
	std::atomic<bool> _stop{false};
	std::thread _thread;
};

TEST_F(BonusCodesTest, AServerThatIsDownSlowOrNotTlsIsAServerErrorAndGrantsNothing)
{
	platform::LogCapture log;
	{
		// Down: a port that was just free.
		int port = 0;
		{
			SilentServer probe;
			// The probe is destroyed at the end of this block, which frees its port for the
			// refused connection. stoi stops at the closing slash, so "40001/" gives 40001.
			port = std::stoi(probe.Address().substr(std::string("https://127.0.0.1:").size()));
		}
		BonusCodesSystem::OverrideServer("https://127.0.0.1:" + std::to_string(port) + "/", "");
		Redeem("WELCOME");
		EXPECT_EQ(result->text, "Server error");
		EXPECT_EQ(result->color, Red);
	}
	{
		// Accepts the connection and stays silent, so the request ends by the 1.5 second timeout
		// from SetUp.
		SilentServer slow;
		BonusCodesSystem::OverrideServer(slow.Address(), "");
		Redeem("WELCOME");
		EXPECT_EQ(result->text, "Server error");
	}
	{
		// A plain HTTP answer where a TLS handshake is expected. The handshake fails, so the coins
		// in the body are never granted.
		SilentServer garbage("HTTP/1.1 200 OK\r\n\r\n2,999999");
		BonusCodesSystem::OverrideServer(garbage.Address(), "");
		Redeem("WELCOME");
		EXPECT_EQ(result->text, "Server error");
	}
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 0.f);
	EXPECT_TRUE(log.Contains("WELCOME: Error: "));
}

TEST_F(BonusCodesTest, AnAnswerForAPanelWhoseSceneHasGoneIsDropped)
{
	test::BonusServer server{R"({"WELCOME": "2,500"})"};
	ASSERT_TRUE(server.Ready()) << server.Error();
	BonusCodesSystem::OverrideServer(server.BaseAddress(), server.CaFile());
	field->text = "WELCOME";
	// Redeem is not used here, because it plays frames and would deliver the answer before the
	// scene is gone.
	system->TryToGetBonus();
	platform::SceneTestReset();  // the player left the scene with the request in flight
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
	// Waits for the answer to be queued without running it, so the order is certain: first the
	// scene goes, then the answer is handled.
	while(platform::MainThread::PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	ASSERT_EQ(platform::MainThread::PendingCount(), 1);
	// Runs the answer with its panel already destroyed; it must neither touch the panel nor grant
	// the 500 coins.
	platform::MainThread::RunPosted();
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 0.f);
}

}  // namespace
