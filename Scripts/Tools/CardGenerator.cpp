/*
 * Asks a chat-completion service for one card in Russian and turns the answer into a library
 * record. The prompt lists the labels the reply must use and the parser finds each value by those
 * same labels, so the two wordings have to change together. The request runs on its own thread,
 * the reply text becomes a card held in the tool, and accepting that card appends its texts to a
 * file, stores the record under the current new id and moves the id on. Building has to come
 * before accepting, because both steps read the same id counter.
 */
#include "Tools/CardGenerator.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cards/PullLib.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"

namespace {

// The reply's keys, in the order the prompt asks for them.
const char* const QuestionKey = "Вопрос:";
// The colon belongs to the key: "Ответ слева:" does not match the line "Ответ слева
// безопасность:", where another word follows. Without it the answer could be taken from one of the
// number lines.
const char* const LeftKey = "Ответ слева:";
const char* const RightKey = "Ответ справа:";

// from_chars ignores the locale and stops at the first character that cannot continue the number,
// so "0.3." gives 0.3. Text that does not start with a number, such as "" or "--2", gives 0, as
// does a value out of range.
float Number(const std::string& text)
{
	double value = 0.0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	return error == std::errc() ? static_cast<float>(value) : 0.f;
}

}  // namespace

// --- Parsing ---

std::string CardParser::Lower(const std::string& text)
{
	std::string out;
	out.reserve(text.size());
	for(std::size_t i = 0; i < text.size(); ++i)
	{
		const auto c = static_cast<unsigned char>(text[i]);
		if(c < 0x80)
		{
			out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
			continue;
		}
		// Two-byte Cyrillic: А..П (D0 90..9F) -> а..п (D0 B0..BF), Р..Я (D0 A0..AF) -> р..я (D1 80..8F),
		// Ё (D0 81) -> ё (D1 91).
		if(c == 0xD0 && i + 1 < text.size())
		{
			// Both bytes of the letter are handled in this pass. In hex, "В" (D0 92) keeps its
			// lead byte and 92 + 20 gives B2, "в"; "Р" (D0 A0) changes its lead to D1 and A0 - 20
			// gives 80, "р".
			const auto d = static_cast<unsigned char>(text[i + 1]);
			if(d >= 0x90 && d <= 0x9F)
			{
				out += static_cast<char>(0xD0);
				out += static_cast<char>(d + 0x20);
			}
			else if(d >= 0xA0 && d <= 0xAF)
			{
				out += static_cast<char>(0xD1);
				out += static_cast<char>(d - 0x20);
			}
			else if(d == 0x81)
			{
				out += static_cast<char>(0xD1);
				out += static_cast<char>(0x91);
			}
			else
			{
				out += static_cast<char>(c);
				out += static_cast<char>(d);
			}
			++i;
			continue;
		}
		// Bytes of other characters pass through one at a time, and so does a D0 cut off at the
		// end of the text.
		out += static_cast<char>(c);
	}
	return out;
}

std::string CardParser::GetLine(const std::vector<std::string>& lines, const std::string& findKey, bool clear)
{
	const std::string key = Lower(findKey);
	for(const auto& line : lines)
	{
		// Both the line and the key are lowered, and the key may stand anywhere in the line, so
		// "1. ВОПРОС: ..." is found too.
		if(Lower(line).find(key) == std::string::npos)
			continue;
		const auto first = line.find(':');
		std::string item = first == std::string::npos ? std::string() : line.substr(first + 1);
		const auto second = item.find(':');
		if(second != std::string::npos)
			item = item.substr(0, second);
		if(clear)
		{
			// A decimal comma (as Russian writes numbers) is a decimal point: "0,3" is 0.3, not 3.
			std::string kept;
			// For " +0,2, да" the space and the plus are dropped, the first comma becomes the
			// point, the second is dropped because a point is already kept, and "0.2" is left.
			for(const char c : item)
				if((c >= '0' && c <= '9') || c == '.' || c == '-')
					kept += c;
				else if(c == ',' && !kept.empty() && kept.find('.') == std::string::npos)
					kept += '.';
			platform::Log::Line(kept);
			return kept;
		}
		return item;
	}
	return "0.0";
}

// No line is required: a number that is missing or unreadable becomes 0, so a reply in another
// form still yields a record and not an error.
CardData CardParser::ParseCardData(const std::string& text)
{
	std::vector<std::string> lines;
	std::stringstream in(text);
	for(std::string line; std::getline(in, line, '\n');)
		lines.push_back(line);
	CardData data;
	data.Question = GetLine(lines, QuestionKey, false);
	data.AnswerLeft = GetLine(lines, LeftKey, false);
	data.AnswerRight = GetLine(lines, RightKey, false);
	data.AnswerLeftSafety = Number(GetLine(lines, "Ответ слева безопасность:", true));
	data.AnswerRightSafety = Number(GetLine(lines, "Ответ справа безопасность:", true));
	data.AnswerLeftInfluence = Number(GetLine(lines, "Ответ слева влияние:", true));
	data.AnswerRightInfluence = Number(GetLine(lines, "Ответ справа влияние:", true));
	data.AnswerLeftMoney = Number(GetLine(lines, "Ответ слева деньги:", true));
	data.AnswerRightMoney = Number(GetLine(lines, "Ответ справа деньги:", true));
	data.AnswerLeftSecrecy = Number(GetLine(lines, "Ответ слева секретность:", true));
	data.AnswerRightSecrecy = Number(GetLine(lines, "Ответ справа секретность:", true));
	return data;
}

// --- The service ---

std::string Generator::Prompt(const std::string& additonalPrompt)
{
	// The additional text goes before the list of labels, so the form asked of the reply comes
	// last. A label reworded here but not in ParseCardData makes that value fall back to "0.0".
	return std::string("Придумай вопрос и два ответа на него, левый и правый, для карточной игры. Игрок - "
		"администратор исследовательского комплекса, где содержат аномальные объекты. Вопросы ему задают "
		"персонажи комплекса: учёные, охранники, врачи, психологи, безумные учёные, старшие учёные, старшие "
		"охранники, сами аномальные объекты и испытуемые. У комплекса четыре параметра по шкале от 0 до 1: "
		"безопасность, влияние, деньги и секретность. Каждый ответ меняет параметры на величину от -0.4 до "
		"0.4. Пиши кратко, смешно и загадочно, ответы - в одно-два слова. ")
		+ additonalPrompt + (additonalPrompt.empty() ? "" : " ")
		+ "Ответь строго в таком виде, каждый пункт с новой строки:\n"
		  "Вопрос:\nОтвет слева:\nОтвет справа:\n"
		  "Ответ слева безопасность:\nОтвет справа безопасность:\n"
		  "Ответ слева влияние:\nОтвет справа влияние:\n"
		  "Ответ слева деньги:\nОтвет справа деньги:\n"
		  "Ответ слева секретность:\nОтвет справа секретность:";
}

GeneratorReply Generator::ReadReply(const std::string& body)
{
	GeneratorReply reply;
	// The last argument turns exceptions off: a broken body comes back as a discarded value, which
	// the next check catches.
	const auto json = nlohmann::json::parse(body, nullptr, false);
	if(json.is_discarded() || !json.is_object())
	{
		reply.error = "The service's answer is not JSON.";
		return reply;
	}
	const auto choices = json.find("choices");
	if(choices == json.end() || !choices->is_array() || choices->empty())
	{
		platform::Log::Line("No text was generated from this prompt.");
		reply.error = "No text was generated from this prompt.";
		return reply;
	}
	const auto& first = (*choices)[0];
	// The order of these tests matters: operator[] on a const object needs the key to be there, so
	// each level is checked with contains before it is read.
	if(!first.contains("message") || !first["message"].contains("content") || !first["message"]["content"].is_string())
	{
		reply.error = "The service's first choice has no message text.";
		return reply;
	}
	reply.ok = true;
	reply.text = first["message"]["content"].get<std::string>();
	return reply;
}

std::future<GeneratorReply> Generator::GetMessage(const GenerationConfig& config, const std::string& apiKey,
	const std::string& additonalPrompt)
{
	platform::HttpClient::Request request;
	request.url = config.endpoint;
	request.post = true;
	request.timeoutSeconds = config.timeoutSeconds;
	request.caFile = config.caFile;
	request.allowPlainHttp = config.allowPlainHttp;
	request.maxBytes = 1024 * 1024;
	request.headers = {"Content-Type: application/json", "Authorization: Bearer " + apiKey};
	// The explicit array makes "messages" a list holding one object. With its default settings
	// dump throws on text that is not UTF-8, so the additional prompt must be valid UTF-8.
	const nlohmann::json message = {{"model", config.model},
		{"messages", nlohmann::json::array({{{"role", "user"}, {"content", Prompt(additonalPrompt)}}})}};
	request.body = message.dump();
	// The request is captured by value because this function returns while the thread still uses
	// it. The future comes from std::async, so destroying it unread still waits for the request to
	// finish.
	return std::async(std::launch::async, [request] {
		const auto response = platform::HttpClient::GetNow(request);
		if(!response.Ok())
		{
			GeneratorReply failed;
			failed.error = "The service did not answer: " + response.error;
			return failed;
		}
		return ReadReply(response.body);
	});
}

// --- Text files ---

const std::vector<std::string> ReadWriteUtility::Languages = {"English", "Indonesian", "Portuguese", "Russian", "Spanish"};

std::filesystem::path ReadWriteUtility::TextFile(const std::string& language)
{
	return platform::Device::DataDir() / "Scripts" / "Tools" / "Text" / (language + ".txt");
}

void ReadWriteUtility::ClearTextFiles()
{
	for(const auto& language : Languages)
	{
		std::filesystem::create_directories(TextFile(language).parent_path());
		// The temporary stream opens and closes within the statement: trunc empties a file that
		// exists, and a missing one is created empty.
		std::ofstream(TextFile(language), std::ios::trunc);
	}
}

// One pass from left to right, and decoded text is not scanned again: in "&amp;lt;" the first five
// characters become "&", then "lt;" is copied, which gives "&lt;" and not "<". An "&" that starts
// none of the listed entities is kept.
std::string ReadWriteUtility::DecodeEntities(const std::string& text)
{
	static const std::pair<const char*, const char*> entities[] = {{"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"},
		{"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}};
	std::string out;
	for(std::size_t i = 0; i < text.size();)
	{
		bool replaced = false;
		if(text[i] == '&')
			for(const auto& [entity, character] : entities)
				if(text.compare(i, std::char_traits<char>::length(entity), entity) == 0)
				{
					out += character;
					i += std::char_traits<char>::length(entity);
					replaced = true;
					break;
				}
		if(!replaced)
			out += text[i++];
	}
	return out;
}

bool ReadWriteUtility::PackDialog(const std::vector<std::string>& lines, const std::string& language)
{
	const auto file = TextFile(language);
	std::error_code error;
	std::filesystem::create_directories(file.parent_path(), error);
	// Binary mode keeps '\n' a single byte on every platform. A folder that could not be created
	// shows up here as a failed open, and so in the returned value.
	std::ofstream out(file, std::ios::app | std::ios::binary);
	for(const auto& line : lines)
		if(!line.empty())
			out << DecodeEntities(line) << '\n';
	// Flushing before the test lets a write that fails only when the buffer is emptied count as a
	// failure too.
	return static_cast<bool>(out.flush());
}

// --- The tool ---

int CardEditorTool::Status = 0;

// Blocks the caller until the service replies or the request fails. On failure the texts and the
// card built earlier stay as they were.
bool CardEditorTool::Generate(std::string& error)
{
	Status = 1;
	const GeneratorReply reply = Generator::GetMessage(_configuration, _configuration.ApiKey, std::string()).get();
	Status = 0;
	if(!reply.ok)
	{
		error = reply.error;
		return false;
	}
	platform::Log::Line(reply.text);
	BuildFromReply(reply.text);
	return true;
}

void CardEditorTool::BuildFromReply(const std::string& reply)
{
	_cardData = CardParser::ParseCardData(reply);
	Question = _cardData.Question;
	AnswerLeft = _cardData.AnswerLeft;
	AnswerRight = _cardData.AnswerRight;

	// The prompt's "safety" is stored as the card's Security. Each answer gets exactly one result,
	// with chance 100.
	const auto side = [](float safety, float influence, float money, float secrecy) {
		PullController::Result result;
		result.chance = 100;
		result.Security = safety;
		result.Infuence = influence;
		result.Money = money;
		result.Secrecy = secrecy;
		return result;
	};
	PullController::Card card;
	card.CardThis.CardResultLeft = {side(_cardData.AnswerLeftSafety, _cardData.AnswerLeftInfluence,
		_cardData.AnswerLeftMoney, _cardData.AnswerLeftSecrecy)};
	card.CardThis.CardResultRight = {side(_cardData.AnswerRightSafety, _cardData.AnswerRightInfluence,
		_cardData.AnswerRightMoney, _cardData.AnswerRightSecrecy)};
	card.CardThis.CardSprite = _configuration.DefaultSprite;
	// The id is fixed when the card is built, while AddToPullLib takes its index from the counter.
	// The two agree only if the counter does not move between building and accepting, so each
	// build should be accepted once at most.
	card.CardThis.CardID = _configuration.NewCardId;
	card.chance = 100;
	card.addPlayedTime = 1;
	_cardToEdit = card;
}

void CardEditorTool::CardIsReady()
{
	Status = 2;
	ReadWriteUtility::PackDialog({Question, AnswerLeft, AnswerRight}, "Russian");
	// The card is stored before the counter moves, since the counter is its index. Without a
	// library nothing is stored, but the id is still used up.
	AddToPullLib();
	++_configuration.NewCardId;
	platform::Prefs::SetInt(Keys::NewCardId, _configuration.NewCardId);
	// The tool has no frame to wait 0.2 seconds in: it is idle again once the card is filed.
	ChangeStatus();
}

void CardEditorTool::AddToPullLib()
{
	if(!_configuration.PullLib)
		return;
	auto& cards = _configuration.PullLib->CardsDefault;
	const auto id = static_cast<std::size_t>(_configuration.NewCardId);
	// Growing the list fills any gap with default cards: with 1500 cards and id 1502 it becomes
	// 1503 long, and 1500 and 1501 are blank records. The id must not be negative, as the cast
	// would turn it into a huge index.
	if(id >= cards.size())
		cards.resize(id + 1);
	cards[id] = _cardToEdit;
}

const platform::SaveKeyTable& CardEditorTool::SaveKeys()
{
	// Built on the first call and kept for the life of the program, so callers may hold the
	// reference.
	static const platform::SaveKeyTable table{"CardEditorTool",
		{{Keys::NewCardId, platform::Prefs::Type::Int, "the id the card generator gives next"}}};
	return table;
}
