#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "cards/PullController.h"

namespace platform {
struct SaveKeyTable;
}

class PullLib;

// A card written by a chat-completion service: the tool sends a fixed prompt, reads the reply's lines
// (in Russian: question, two answers, the four changes of each answer), builds the card and, when the
// author accepts it, files its texts and puts it in the library under the next free id.

// The parsed reply.
struct CardData
{
	std::string Question;
	std::string AnswerLeft;
	std::string AnswerRight;
	float AnswerLeftSafety = 0.f;
	float AnswerRightSafety = 0.f;
	float AnswerLeftInfluence = 0.f;
	float AnswerRightInfluence = 0.f;
	float AnswerLeftMoney = 0.f;
	float AnswerRightMoney = 0.f;
	float AnswerLeftSecrecy = 0.f;
	float AnswerRightSecrecy = 0.f;
};

class CardParser
{
public:
	static CardData ParseCardData(const std::string& text);
	// The item of the first line that holds the key (any case): the text after the line's first ":" up
	// to its second; with clear, only its digits, points and minus signs (a decimal comma read as a point). "0.0" when no line holds it.
	static std::string GetLine(const std::vector<std::string>& lines, const std::string& findKey, bool clear);
	// Lower case for the Latin and Cyrillic letters of UTF-8 text.
	static std::string Lower(const std::string& text);
};

// The service: where it is, which model, and how long to wait. The key comes only from the environment.
struct GenerationConfig
{
	int NewCardId = 0;
	::PullLib* PullLib = nullptr;
	std::string AddToPromt;
	std::string ApiKey;
	std::string DefaultSprite = "portraits/Assistant";
	std::string endpoint;
	std::string model;
	double timeoutSeconds = 60.0;
	// A test's own server: its certificate, or plain http to it.
	std::string caFile;
	bool allowPlainHttp = false;
};

struct GeneratorReply
{
	bool ok = false;
	std::string text;
	// Why there is no text, for the author.
	std::string error;
};

class Generator
{
public:
	// The prompt with the additional text inserted near its end.
	static std::string Prompt(const std::string& additonalPrompt);
	static std::future<GeneratorReply> GetMessage(const GenerationConfig& config, const std::string& apiKey,
		const std::string& additonalPrompt);
	// The reply's text: the first choice's message; empty (and a warning) when it has none.
	static GeneratorReply ReadReply(const std::string& body);
};

// The texts of accepted cards, one file a language under <data folder>/Scripts/Tools/Text/.
class ReadWriteUtility
{
public:
	static const std::vector<std::string> Languages;
	static std::filesystem::path TextFile(const std::string& language);
	static void ClearTextFiles();
	// Each non-empty line, its HTML entities decoded, appended to the language's file.
	static bool PackDialog(const std::vector<std::string>& lines, const std::string& language);
	static std::string DecodeEntities(const std::string& text);
};

class CardEditorTool
{
public:
	// The keys this tool keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The id the next generated card is given.
		static constexpr const char* NewCardId = "Generator-NewCardId";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// 0 idle, 1 waiting for the service, 2 a card just accepted.
	static int Status;

	std::string Question;
	std::string AnswerLeft;
	std::string AnswerRight;
	PullController::Card _cardToEdit;
	GenerationConfig _configuration;
	CardData _cardData;

	// Asks the service and builds the card from its reply; false (and the reason) when there is none.
	bool Generate(std::string& error);
	// The texts and the card record from a reply's text (what Generate does with the reply).
	void BuildFromReply(const std::string& reply);
	// Accept the card: its texts filed, the card in the library, the next id stored.
	void CardIsReady();
	void AddToPullLib();
	void ChangeStatus() { Status = 0; }
};

// Planned homes of the service client; the client lives in Generator.
class CardGenerator
{
};

class GptConnection
{
};
