/*
 * Writes the texts of a range of cards to one UTF-8 text file. Both public exports end in
 * Export(), which opens the file, walks the library by card id and appends what PackDialog()
 * returns for each card that passes the optional picture filter. PackDialog() looks the texts up
 * by keys built from the id and passes them through HtmlDecode(), so the file holds plain
 * characters instead of character references.
 */
#include "presentation/DialogsParser.h"

#include <charconv>
#include <fstream>
#include <map>

#include "cards/PullLib.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

namespace {
// Expects a code that is already known to be valid, since it makes no check of its own. The
// leading byte tells the sequence length and each later byte carries six bits: 0x2014 becomes E2
// 80 94.
void AppendUtf8(std::string& out, unsigned long code)
{
	if(code < 0x80)
		out += static_cast<char>(code);
	else if(code < 0x800)
	{
		out += static_cast<char>(0xC0 | (code >> 6));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
	else if(code < 0x10000)
	{
		out += static_cast<char>(0xE0 | (code >> 12));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
	else
	{
		out += static_cast<char>(0xF0 | (code >> 18));
		out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
}

// The named references that card texts use.
const std::map<std::string_view, unsigned long>& NamedReferences()
{
	static const std::map<std::string_view, unsigned long> names = {
		{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
		{"laquo", 0xAB}, {"raquo", 0xBB}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"hellip", 0x2026},
		{"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"copy", 0xA9},
	};
	return names;
}

bool ValidCodePoint(unsigned long code)
{
	return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}
}  // namespace

std::string DialogsParser::HtmlDecode(std::string_view text)
{
	std::string out;
	out.reserve(text.size());
	std::size_t i = 0;
	while(i < text.size())
	{
		// The distance to the semicolon includes the ampersand, so at most 11 characters may stand
		// between the two. A stray ampersand far from a semicolon is therefore plain text.
		const std::size_t semicolon = text[i] == '&' ? text.find(';', i + 1) : std::string_view::npos;
		// Anything that is not a complete, known reference stays as written.
		if(semicolon == std::string_view::npos || semicolon - i > 12)
		{
			out += text[i++];
			continue;
		}
		const std::string_view body = text.substr(i + 1, semicolon - i - 1);
		bool decoded = false;
		if(body.size() > 1 && body[0] == '#')
		{
			const bool hex = body[1] == 'x' || body[1] == 'X';
			const std::string_view digits = body.substr(hex ? 2 : 1);
			unsigned long code = 0;
			const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
			// The whole body must be digits: from_chars stops at the first bad character without
			// an error, so "&#12a;" is refused only by the end pointer test.
			if(!digits.empty() && result.ec == std::errc() && result.ptr == digits.data() + digits.size()
				&& ValidCodePoint(code))
			{
				AppendUtf8(out, code);
				decoded = true;
			}
		}
		else
		{
			const auto found = NamedReferences().find(body);
			if(found != NamedReferences().end())
			{
				AppendUtf8(out, found->second);
				decoded = true;
			}
		}
		// Decoding resumes after the semicolon and the output is not scanned again, so "&amp;lt;"
		// yields "&lt;" and not "<".
		if(decoded)
			i = semicolon + 1;
		else
			out += text[i++];
	}
	return out;
}

std::filesystem::path DialogsParser::ExportPath()
{
	return platform::Device::DataDir() / "Scripts" / "dialogs.txt";
}

std::string DialogsParser::PackDialog(int id, const std::string&)
{
	std::string block;
	for(const char* part : {"_Question", "_Left", "_Right"})
	{
		// Exactly the selected locale's entry: a missing one is left out, not filled from English.
		const std::string text = platform::Localization::GetExact(platform::Localization::SelectedLocale(), "Card",
			std::to_string(id) + part);
		if(!text.empty())
			block += HtmlDecode(text) + "\n";
	}
	// The closing newline is added even when all three texts are missing, so such a card still
	// leaves an empty line.
	return block + "\n";
}

bool DialogsParser::Export(int first, int last, const PullLib& lib, const platform::Sprite* sprite)
{
	const std::filesystem::path file = ExportPath();
	std::error_code error;
	// The error code overload does not throw for a directory that cannot be made; the open test
	// below catches the result.
	std::filesystem::create_directories(file.parent_path(), error);
	std::ofstream out(file, std::ios::binary | std::ios::trunc);
	if(!out)
	{
		platform::Log::Line("Cannot write " + file.string());
		return false;
	}
	const int count = static_cast<int>(lib.CardsDefault.size());
	// The range is inclusive and cut to the library's ids. With first above last nothing is
	// written, yet the file has been emptied and the export succeeds.
	for(int id = std::max(first, 0); id <= last && id < count; ++id)
	{
		if(sprite && lib.CardsDefault[id].CardThis.CardSprite != *sprite)
			continue;
		out << PackDialog(id, platform::Localization::SelectedLocale());
	}
	// Buffered text may fail to reach the disk only now, so the stream is flushed before its state
	// is tested.
	out.flush();
	if(!out)
	{
		platform::Log::Line("Cannot write " + file.string());
		return false;
	}
	return true;
}

bool DialogsParser::Parse()
{
	if(!_lib)
	{
		platform::Log::Line("DialogsParser: no card library");
		return false;
	}
	return Export(_first, _last, *_lib, &_characterSprite);
}

bool DialogsParser::ParseDialogsInRange(int first, int last, const PullLib& lib)
{
	return Export(first, last, lib, nullptr);
}
