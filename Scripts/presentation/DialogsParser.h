#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

class PullLib;

// Developer export of card texts for proofreading: the question and answers of a range of cards, in
// the selected locale, one text a line and an empty line after each card, to Scripts/dialogs.txt in
// the data folder.
class DialogsParser : public platform::Component
{
public:
	int _first = 0;
	int _last = 0;
	// Parse() exports only the cards showing this picture.
	platform::Sprite _characterSprite;
	PullLib* _lib = nullptr;

	// Empty the file, then export the cards from _first to _last that show _characterSprite.
	bool Parse();
	// Empty the file, then export every card from first to last of lib.
	static bool ParseDialogsInRange(int first, int last, const PullLib& lib);

	// The texts of one card as they are written to the file. The language is not used: the texts come
	// in the selected locale.
	static std::string PackDialog(int id, const std::string& language = "");
	// The text with its HTML character references (&amp;, &#233;, &#x2014;, ...) decoded to UTF-8.
	static std::string HtmlDecode(std::string_view text);
	// <data folder>/Scripts/dialogs.txt
	static std::filesystem::path ExportPath();

private:
	// Writes the cards of [first, last] of lib that pass the picture filter (none when empty).
	static bool Export(int first, int last, const PullLib& lib, const platform::Sprite* sprite);
};
