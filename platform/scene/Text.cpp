/*
 * Turns a label's tagged string into runs of uniformly styled text. Parse walks the string once,
 * asks ReadTag at each '<' whether a known tag starts there, and closes the current run whenever
 * one does. Whatever ReadTag rejects is kept as ordinary text, so malformed markup stays visible.
 * StripTags joins the runs of the same parse, so plain and drawn text agree on what counts as a
 * tag.
 */
#include "platform/scene/Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform {

namespace {
	enum class TagKind
	{
		None,
		Bold,
		Italic,
		Color,
		Size
	};

	struct Tag
	{
		TagKind kind = TagKind::None;
		bool closing = false;
		Color color;
		float size = 0.0f;
		// Bytes from '<' through '>', which Parse skips; set only for a recognised tag.
		std::size_t length = 0;
	};

	bool NamedColor(std::string_view name, Color& out)
	{
		static const std::pair<std::string_view, Color> names[] = {
			{"white", Color::White()},
			{"black", Color::Black()},
			{"red", {1.0f, 0.0f, 0.0f}},
			{"green", {0.0f, 0.5f, 0.0f}},
			{"lime", {0.0f, 1.0f, 0.0f}},
			{"blue", {0.0f, 0.0f, 1.0f}},
			{"yellow", {1.0f, 0.92f, 0.016f}},
			{"orange", {1.0f, 0.65f, 0.0f}},
			{"cyan", {0.0f, 1.0f, 1.0f}},
			{"magenta", {1.0f, 0.0f, 1.0f}},
			{"grey", {0.5f, 0.5f, 0.5f}},
			{"gray", {0.5f, 0.5f, 0.5f}},
		};
		for (const auto& [each, color] : names)
			if (each == name)
			{
				out = color;
				return true;
			}
		return false;
	}

	std::string_view Unquoted(std::string_view value)
	{
		// The size check keeps a lone quote from counting as both the opening and the closing one.
		if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
			return value.substr(1, value.size() - 2);
		return value;
	}

	// The tag at the start of text, or kind None when it is no tag we know.
	Tag ReadTag(std::string_view text)
	{
		Tag tag;
		// The first '>' ends the tag, even past another '<'. In "<3 <b>" the first '<' reads as
		// the unknown "3 <b" and stays text, and the scan then finds "<b>" on its own.
		std::size_t close = text.find('>');
		if (text.empty() || text.front() != '<' || close == std::string_view::npos)
			return tag;
		std::string_view inner = text.substr(1, close - 1);
		if (!inner.empty() && inner.front() == '/')
		{
			tag.closing = true;
			inner.remove_prefix(1);
		}
		std::size_t equals = inner.find('=');
		// Without an '=' the position is npos, and substr then takes the whole of inner as the
		// name.
		std::string_view name = inner.substr(0, equals);
		std::string_view value = equals == std::string_view::npos ? std::string_view() : Unquoted(inner.substr(equals + 1));
		const bool hasValue = equals != std::string_view::npos;
		if (tag.closing && hasValue)
			return tag;
		if (name == "b" && !hasValue)
			tag.kind = TagKind::Bold;
		else if (name == "i" && !hasValue)
			tag.kind = TagKind::Italic;
		else if (name == "color" && (tag.closing || hasValue))
		{
			if (!tag.closing)
			{
				// FromHex takes a C string, and a string_view into the middle of the text has no
				// terminator of its own.
				std::string hex(value);
				if (!Color::FromHex(hex.c_str(), tag.color) && !NamedColor(value, tag.color))
					return Tag{};
			}
			tag.kind = TagKind::Color;
		}
		else if (name == "size" && (tag.closing || hasValue))
		{
			if (!tag.closing)
			{
				float size = 0.0f;
				auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
				// The whole value must be a number, so "12px" is refused; the negated comparison
				// refuses NaN as well as zero and below.
				if (error != std::errc() || end != value.data() + value.size() || !(size > 0.0f))
					return Tag{};
				tag.size = size;
			}
			tag.kind = TagKind::Size;
		}
		else
			return tag;
		tag.length = close + 1;
		return tag;
	}
}

std::string Text::StripTags(std::string_view richText)
{
	std::string plain;
	for (const Run& run : Parse(richText, Color::White()))
		plain += run.text;
	return plain;
}

std::string_view Text::Shown(std::string_view richText)
{
	if (richText.size() <= MaxShownBytes)
		return richText;
	// The byte at end is the first one cut off. If it continues a character, that character began
	// earlier and is dropped whole: one starting at byte 4095 moves the cut from 4096 to 4095.
	std::size_t end = MaxShownBytes;
	// Back to the first byte of a UTF-8 character.
	while (end > 0 && (static_cast<unsigned char>(richText[end]) & 0xC0) == 0x80)
		--end;
	return richText.substr(0, end);
}

std::vector<Text::Run> Text::Parse(std::string_view richText, Color baseColor)
{
	std::vector<Run> runs;
	int bold = 0;
	int italic = 0;
	// The bottom entries are the label's own style and are never popped, so back() is valid even
	// after stray closing tags.
	std::vector<Color> colors{baseColor};
	std::vector<float> sizes{0.0f};
	Run current;
	auto style = [&] {
		current.bold = bold > 0;
		current.italic = italic > 0;
		current.color = colors.back();
		current.size = sizes.back();
	};
	auto flush = [&] {
		// Tags that directly follow each other leave no text between them and produce no empty
		// run.
		if (!current.text.empty())
			runs.push_back(current);
		current.text.clear();
	};
	style();
	for (std::size_t i = 0; i < richText.size();)
	{
		if (richText[i] == '<')
		{
			Tag tag = ReadTag(richText.substr(i));
			if (tag.kind != TagKind::None)
			{
				// The text gathered so far belongs to the old style, so it must be stored before
				// the style changes.
				flush();
				switch (tag.kind)
				{
				case TagKind::Bold:
					// Counted rather than switched, so in "<b><b>x</b>y</b>" the y is still bold;
					// a stray closing tag stays at zero. Each kind is tracked apart, so tags of
					// different kinds may overlap.
					bold = tag.closing ? std::max(0, bold - 1) : bold + 1;
					break;
				case TagKind::Italic:
					italic = tag.closing ? std::max(0, italic - 1) : italic + 1;
					break;
				case TagKind::Color:
					if (!tag.closing)
						colors.push_back(tag.color);
					else if (colors.size() > 1)
						colors.pop_back();
					break;
				case TagKind::Size:
					if (!tag.closing)
						sizes.push_back(tag.size);
					else if (sizes.size() > 1)
						sizes.pop_back();
					break;
				case TagKind::None:
					break;
				}
				style();
				i += tag.length;
				continue;
			}
		}
		current.text += richText[i];
		++i;
	}
	flush();
	return runs;
}

}  // namespace platform
