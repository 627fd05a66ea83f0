/*
 * Derives a text key from the book's state every frame, but writes the label only when the key or
 * the language differs from the last one written.
 */
#include "presentation/MainButtonLabel.h"

#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "presentation/ClickToScene.h"

// The closed state is tested before the picture, which counts only in an open book; a picture
// matching neither of the first two sprites means BookHire.
std::string MainButtonLabel::KeyFor(const ClickToScene& book)
{
	if(book.menuStatus == 0)
		return "BookOpen";
	const std::string picture = book.buttonImage ? std::string(book.buttonImage->sprite) : std::string();
	if(book.sprites.size() > 0 && picture == book.sprites[0])
		return "BookStart";
	if(book.sprites.size() > 1 && picture == book.sprites[1])
		return "BookArchive";
	return "BookHire";
}

void MainButtonLabel::Update()
{
	if(!book || !label)
		return;
	const std::string key = KeyFor(*book);
	// Written again when the language changes in the settings, too.
	if(key == _shownKey && Languages::CurrentLanguage == _shownLanguage)
		return;
	_shownKey = key;
	_shownLanguage = Languages::CurrentLanguage;
	label->text = platform::Localization::Get("Langs", key);
}
