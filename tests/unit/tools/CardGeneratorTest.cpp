// The card generator: the reply's lines read as the service writes them, and `director-tools generate`
// against a chat-completion service of the test's own (TLS with a certificate the test trusts) that
// answers well, with garbage, with an error, or too late.

#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/TempDir.h"
#include "Tools/CardGenerator.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// Mixes the forms the parser has to accept: a key in capitals, a decimal comma, a plus sign and a
// remark after a number. It has no line for the right answer's money, so that default can be
// checked too.
const char* const GoodReply =
	"Вопрос: Объект в третьем секторе поёт по ночам. Что делаем?\n"
	"ОТВЕТ СЛЕВА: Слушаем\n"
	"Ответ справа: Затычки\n"
	"Ответ слева безопасность: -0.2 (немного)\n"
	"Ответ справа безопасность: 0.1\n"
	"Ответ слева влияние: 0,3\n"
	"Ответ слева деньги: -0.1\n"
	"Ответ справа секретность: +0.05\n";

// Wraps the text as the content of the first choice's message, the place ReadReply takes it from.
// Dumping through the JSON library escapes the line breaks and quotes in the text. The explicit
// array keeps the choice inside a list, where bare braces around key and value pairs would make an
// object.
std::string Choice(const std::string& text)
{
	return nlohmann::json{{"choices", nlohmann::json::array({{{"message", {{"role", "assistant"}, {"content", text}}}}})}}.dump();
}

// A file that cannot be opened reads as an empty string, so a search for expected text then fails.
std::string Read(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

// A chat-completion service on a free port of 127.0.0.1 that answers every POST as it is told.
class FakeService
{
public:
	// Returns once the server is listening, or with Ready() false if the certificate or the port
	// could not be had. Tests must check Ready() before they use the endpoint.
	FakeService(int status, std::string body, int delayMs = 0) : _status(status), _body(std::move(body)), _delayMs(delayMs)
	{
		const std::string cert = (_dir / "cert.pem").string();
		const std::string key = (_dir / "key.pem").string();
		_ready = std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -addext "
			"subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" + key + "' -out '" + cert + "' >/dev/null 2>&1").c_str()) == 0;
		if(!_ready)
			return;
		_server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
		_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
			// Runs on a server thread. The request is recorded before the delay, and tests read
			// these fields only after the tool has exited.
			authorization = request.get_header_value("Authorization");
			requestBody = request.body;
			std::this_thread::sleep_for(std::chrono::milliseconds(_delayMs));
			response.status = _status;
			response.set_content(_body, "application/json");
		});
		// Binding comes before the thread starts, so the port is known to Endpoint() and a failed
		// bind shows as a port that is not positive.
		_port = _server->bind_to_any_port("127.0.0.1");
		_thread = std::thread([this] { _server->listen_after_bind(); });
		// Without this wait a request, or the destructor's stop, could come before the server is
		// listening.
		while(_port > 0 && !_server->is_running())
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	~FakeService()
	{
		// Stop has to come before join, because the thread returns only when listening ends. Both
		// checks cover a constructor that gave up before making a server or a thread.
		if(_server)
			_server->stop();
		if(_thread.joinable())
			_thread.join();
	}
	bool Ready() const { return _ready && _port > 0; }
	std::string Endpoint() const { return "https://127.0.0.1:" + std::to_string(_port) + "/v1/chat/completions"; }
	std::string CaFile() const { return (_dir / "cert.pem").string(); }

	std::string authorization;
	std::string requestBody;

private:
	test::TempDir _dir;
	int _status;
	std::string _body;
	int _delayMs;
	bool _ready = false;
	int _port = 0;
	std::unique_ptr<httplib::SSLServer> _server;
	std::thread _thread;
};

// One complete run of the generate command on its own copy of the content, so tests can inspect
// what was written without touching the shipped files. The extra arguments go into the shell line
// as they are, so the caller quotes them.
struct Generation
{
	test::TempDir dir;
	fs::path content;
	test::CommandResult result;

	Generation(const FakeService& service, const std::string& extra)
	{
		test::CopyTree(DIRECTOR_CONTENT_DIR, dir.Path() / "content");
		content = dir.Path() / "content";
		// The key is set in the environment of this one command, not among its arguments. Empty
		// standard input keeps a question from blocking the test.
		result = test::Run("DIRECTOR_LLM_KEY=secret-key-4711 '" DIRECTOR_TOOLS_BIN "' --data-dir '" + dir.Path().string()
			+ "' generate --yes --content '" + content.string() + "' --endpoint '" + service.Endpoint() + "' --ca '"
			+ service.CaFile() + "' " + extra + " </dev/null");
	}
};

}  // namespace

TEST(CardParser, ReadsTheItemsOfTheReplyLines)
{
	const CardData data = CardParser::ParseCardData(GoodReply);
	EXPECT_EQ(data.Question, " Объект в третьем секторе поёт по ночам. Что делаем?");
	// Keys are found in any case, Cyrillic too; the item is untrimmed.
	EXPECT_EQ(data.AnswerLeft, " Слушаем");
	// The remark in brackets after the number is ignored: "-0.2 (немного)" gives -0.2.
	EXPECT_FLOAT_EQ(data.AnswerLeftSafety, -0.2f);
	EXPECT_FLOAT_EQ(data.AnswerRightSafety, 0.1f);
	// A decimal comma is a point: 0.3, not 3.
	EXPECT_FLOAT_EQ(data.AnswerLeftInfluence, 0.3f);
	EXPECT_FLOAT_EQ(data.AnswerRightSecrecy, 0.05f);
	// A key that no line holds gives 0.
	EXPECT_FLOAT_EQ(data.AnswerRightMoney, 0.f);
	EXPECT_EQ(CardParser::GetLine({"nothing here"}, "Вопрос:", false), "0.0");
	// The item ends at the next colon, so "Вопрос: a: b" gives " a" and drops " b".
	EXPECT_EQ(CardParser::GetLine({"Вопрос: a: b"}, "вопрос:", false), " a");
}

TEST(Generator, TheReplysFirstChoiceIsItsText)
{
	EXPECT_EQ(Generator::ReadReply(Choice("text")).text, "text");
	// An empty list of choices and a body that is not JSON both come back as not ok, without an
	// exception.
	EXPECT_FALSE(Generator::ReadReply(R"({"choices": []})").ok);
	EXPECT_FALSE(Generator::ReadReply("<html>").ok);
	EXPECT_NE(Generator::Prompt("О кофе.").find("О кофе."), std::string::npos);
	EXPECT_EQ(ReadWriteUtility::DecodeEntities("a &amp; b &quot;c&quot; &lt;"), "a & b \"c\" <");
}

TEST(GenerateCommand, AGoodReplyBecomesACardWithItsTextsAndTheKeyIsNeverShown)
{
	FakeService service(200, Choice(GoodReply));
	ASSERT_TRUE(service.Ready());
	Generation run(service, "--prompt 'О кофе.'");
	ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
	EXPECT_EQ(service.authorization, "Bearer secret-key-4711");
	EXPECT_NE(service.requestBody.find("О кофе."), std::string::npos);
	EXPECT_EQ(run.result.output.find("secret-key-4711"), std::string::npos);

	const std::string cards = Read(run.content / "data" / "cards" / "Generated.json");
	EXPECT_NE(cards.find("\"CardSprite\": \"portraits/Assistant\""), std::string::npos) << cards;
	EXPECT_NE(cards.find("\"Security\": -0.2"), std::string::npos) << cards;
	const auto at = run.result.output.find("Card ");
	// The id is chosen by the tool, so it is read from the output: 5 skips "Card " and stoi stops
	// at the first character that is not a digit.
	ASSERT_NE(at, std::string::npos);
	const int id = std::stoi(run.result.output.substr(at + 5));
	for(const char* locale : {"en", "ru", "es", "pt", "id"})
		EXPECT_NE(Read(run.content / "strings" / locale / "Card.json").find("\"" + std::to_string(id) + "_Question\""),
			std::string::npos) << locale;
	EXPECT_NE(Read(run.dir.Path() / "Scripts" / "Tools" / "Text" / "Russian.txt").find("Слушаем"), std::string::npos);
	const auto valid = test::Run("'" DIRECTOR_TOOLS_BIN "' validate --content '" + run.content.string() + "'");
	EXPECT_EQ(valid.exitCode, 0) << valid.output;
	// Searches the data directory and the content copy inside it for the key, leaving out files
	// named Card.json.
	for(const auto& entry : fs::recursive_directory_iterator(run.dir.Path()))
		if(entry.is_regular_file() && entry.path().filename() != "Card.json")
		{
			EXPECT_EQ(Read(entry.path()).find("secret-key-4711"), std::string::npos) << entry.path();
		}
}

TEST(GenerateCommand, FailuresChangeNoContent)
{
	struct Case
	{
		const char* name;
		int status;
		std::string body;
		int delayMs;
		const char* said;
	} cases[] = {
		{"malformed", 200, Choice("Сегодня без карточек."), 0, "no question"},
		{"not JSON", 200, "<html>busy</html>", 0, "not JSON"},
		{"HTTP error", 500, R"({"error": "down"})", 0, "HTTP 500"},
		{"too slow", 200, Choice(GoodReply), 3000, "did not answer"},
	};
	// Each case gets a new service and a new content copy, so a file left by one case cannot
	// affect another.
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		FakeService service(c.status, c.body, c.delayMs);
		ASSERT_TRUE(service.Ready());
		// One second is enough for the cases that answer at once and too short for the 3000 ms
		// delay, whose reply would otherwise be good.
		Generation run(service, "--timeout 1");
		EXPECT_EQ(run.result.exitCode, 1) << run.result.output;
		EXPECT_NE(run.result.output.find(c.said), std::string::npos) << run.result.output;
		EXPECT_FALSE(fs::exists(run.content / "data" / "cards" / "Generated.json"));
	}
	FakeService service(200, Choice(GoodReply));
	// Removes the variable even if the developer's shell sets it. A missing key exits with 2,
	// unlike the 1 of a failed request.
	const auto noKey = test::Run("env -u DIRECTOR_LLM_KEY '" DIRECTOR_TOOLS_BIN "' generate --endpoint '" + service.Endpoint() + "'");
	EXPECT_EQ(noKey.exitCode, 2);
	EXPECT_NE(noKey.output.find("DIRECTOR_LLM_KEY"), std::string::npos);
}
