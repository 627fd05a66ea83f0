/*
 * Tests the bonus code server by itself, with real HTTPS requests and no game panel. A server is
 * started on a JSON text of codes, Ask fetches the answer for one code, and the tests compare the
 * body, the server's log and its count file. The remaining tests cover a certificate that is not
 * trusted, codes files that stop the start, and the encoding that keeps a code within one path
 * segment.
 */
#include "platform/net/HttpClient.h"
#include "support/BonusServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using platform::HttpClient;

namespace {

// A code maps either to its answer text or to an object that adds a limit on uses or a last date.
const char* Codes = R"({
	"WELCOME": "2,500",
	"PACKS": { "response": "1,2,3;", "uses": 1 },
	"OLD": { "response": "3,10", "expires": "2001-01-01" },
	"LATER": { "response": "4,7", "expires": "2999-12-31" },
	"A/B?C": "5"
})";

HttpClient::Response Ask(const test::BonusServer& server, const std::string& code)
{
	HttpClient::Request request;
	request.url = server.BaseAddress() + "ZEPHO/" + HttpClient::EncodePathSegment(code);
	request.caFile = server.CaFile();
	// GetNow returns the response itself, so no frames or main thread queue are needed here.
	return HttpClient::GetNow(request);
}

class BonusServerTest : public ::testing::Test {
protected:
	// A failed assertion in SetUp skips the test body, so a server that did not start is reported
	// once with its reason.
	void SetUp() override { ASSERT_TRUE(server.Ready()) << server.Error(); }
	test::BonusServer server{Codes};
};

TEST_F(BonusServerTest, AnswersEachCodeFromTheCodesFile)
{
	struct Case { const char* code; const char* body; const char* logged; };
	const Case cases[] = {
		{"WELCOME", "2,500", "\"WELCOME\" granted"},
		{"welcome", "2,500", "\"welcome\" granted"},  // codes are typed by people: case does not matter
		{"NOPE", "", "\"NOPE\" unknown"},
		{"OLD", "", "\"OLD\" expired"},
		{"LATER", "4,7", "\"LATER\" granted"},
		{"A/B?C", "5", "\"A/B?C\" granted"},  // "/" and "?" stay inside the one path segment
	};
	for (const Case& c : cases)
	{
		const auto response = Ask(server, c.code);
		// Unknown and expired codes are successful requests too; only their empty body tells them
		// apart from a granted code.
		ASSERT_TRUE(response.Ok()) << c.code << ": " << response.error;
		EXPECT_EQ(response.body, c.body) << c.code;
		// Each request logs a line, and reading one per pass keeps the log in step with the cases.
		const std::string line = server.NextLogLine();
		EXPECT_NE(line.find(c.logged), std::string::npos) << line;
		EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << "client addresses are not logged by default";
	}
}

TEST_F(BonusServerTest, ALimitedCodeIsCountedOnDiskAndThenAnswersNothing)
{
	EXPECT_EQ(Ask(server, "PACKS").body, "1,2,3;");
	EXPECT_EQ(Ask(server, "PACKS").body, "");
	std::ifstream state(server.Dir() / "codes.json.uses.json");
	std::stringstream text;
	text << state.rdbuf();
	// The count stays at 1 after two requests, so the refused one was not counted.
	EXPECT_NE(text.str().find("\"PACKS\": 1"), std::string::npos) << text.str();
}

TEST_F(BonusServerTest, AClientThatDoesNotTrustTheCertificateIsRefused)
{
	HttpClient::Request request;
	request.url = server.BaseAddress() + "ZEPHO/WELCOME";
	const auto response = HttpClient::GetNow(request);  // the system's authorities only
	EXPECT_EQ(response.kind, HttpClient::Response::Kind::ConnectionError);
	EXPECT_TRUE(response.body.empty());
}

TEST(BonusServerStart, RefusesABadCodesFile)
{
	struct Case { const char* json; const char* says; };
	// Every row breaks one rule. In the last, "X" and "x" clash because codes are matched without
	// regard to case.
	const Case cases[] = {
		{"[1, 2]", "not a JSON object of codes"},
		{R"({"X": 3})", "expected the answer text"},
		{R"({"X": {"response": "5", "uses": -1}})", "\"uses\" must be"},
		{R"({"X": {"response": "5", "expires": "soon"}})", "\"expires\" must be a date"},
		{R"({"X": "5", "x": "2,1"})", "given twice"},
	};
	for (const Case& c : cases)
	{
		test::BonusServer server{c.json};
		EXPECT_FALSE(server.Ready());
		EXPECT_NE(server.Error().find(c.says), std::string::npos) << server.Error();
	}
}

TEST(HttpAddress, ACodeIsOnePathSegment)
{
	EXPECT_EQ(HttpClient::EncodePathSegment("AB-c_1.~"), "AB-c_1.~");
	EXPECT_EQ(HttpClient::EncodePathSegment("a/b?c#d e"), "a%2Fb%3Fc%23d%20e");
	EXPECT_EQ(HttpClient::EncodePathSegment("..%"), "..%25");
	// Bytes outside ASCII are encoded one by one, so this two-byte UTF-8 letter becomes two
	// escapes.
	EXPECT_EQ(HttpClient::EncodePathSegment("\xD0\x9A"), "%D0%9A");
}

}  // namespace
