/*
 * Exports the dialogs of a range of cards in one language, after checking the content, the locale
 * and the range. The content must load first, since the cards come from Content::Get, and the
 * locale is selected before the parser runs. A failed step prints its reason and returns 1.
 */
#include "DialogsCommand.h"

#include <algorithm>
#include <iostream>

#include "cards/PullLib.h"
#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "presentation/DialogsParser.h"

int ExportDialogs(const std::string& contentDir, int first, int last, const std::string& sprite,
	const std::string& locale)
{
	platform::ContentReport report;
	if(!Content::Load(contentDir, report))
	{
		std::cerr << report.Text() << "The content has faults; nothing was exported." << std::endl;
		return 1;
	}
	const auto& locales = platform::Localization::AvailableLocales();
	if(std::find(locales.begin(), locales.end(), locale) == locales.end())
	{
		std::cerr << "Unknown locale \"" << locale << "\"; use one of en, id, pt, ru, es." << std::endl;
		return 1;
	}
	platform::Localization::Init(std::filesystem::path(contentDir) / "strings");
	platform::Localization::SelectLocale(locale);

	const CardContent& cards = Content::Get().cards;
	if(first > last)
	{
		std::cerr << "The range " << first << " to " << last << " is empty: the first card id comes after the last."
			<< std::endl;
		return 1;
	}
	// A range or picture that matches no card says so, rather than leave an empty file behind it.
	int matching = 0;
	// Ids outside CardsDefault are cut off before it is indexed, so a range of -5 to 3 looks at
	// ids 0 to 3.
	for(int id = std::max(first, 0); id <= last && id < static_cast<int>(cards.CardsDefault.size()); ++id)
		if(cards.IsAuthoredCard(id) && (sprite.empty() || cards.CardsDefault[id].CardThis.CardSprite == sprite))
			++matching;
	if(matching == 0)
	{
		std::cerr << "No card from " << first << " to " << last;
		if(!sprite.empty())
			std::cerr << " shows the picture \"" << sprite << "\"";
		std::cerr << "; nothing was exported." << std::endl;
		return 1;
	}

	PullLib lib;
	lib.SetUpContent(cards);
	bool written = false;
	if(sprite.empty())
		written = DialogsParser::ParseDialogsInRange(first, last, lib);
	else
	{
		DialogsParser parser;
		// The parser is given a pointer, so lib must live until Parse returns. The picture is set
		// through a field because ParseDialogsInRange takes only a range and the lib.
		parser._lib = &lib;
		parser._first = first;
		parser._last = last;
		parser._characterSprite = sprite;
		written = parser.Parse();
	}
	if(!written)
	{
		std::cerr << "Could not write " << DialogsParser::ExportPath().string() << std::endl;
		return 1;
	}
	// The number printed is the count made above, not one returned by the parser.
	std::cout << matching << " cards from " << first << " to " << last << " (" << locale << ") written to "
		<< DialogsParser::ExportPath().string() << std::endl;
	return 0;
}
