#include "presentation/ed2dialogs.h"

#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Text.h"

using platform::Prefs;

void ed2dialogs::Start()
{
	_lang = Languages::CurrentLanguage;
	Prefs::SetInt("currentEd", 2);
	Prefs::SetInt("ed2status", 1);
	if(Prefs::GetInt("AchEd2") == 0)
		Prefs::SetInt("AchEd2", 1);
}

std::string ed2dialogs::TextOf(int id) const
{
	auto found = DeathTranslaitedText.find({id, _lang});
	if(found == DeathTranslaitedText.end())
		found = DeathTranslaitedText.find({id, "English"});
	return found != DeathTranslaitedText.end() ? found->second : std::string();
}

void ed2dialogs::FastShow(int textId)
{
	if(dialogText)
		dialogText->text = TextOf(textId);
	if(textAnim)
		textAnim->SetTrigger("FastShow");
}

void ed2dialogs::ShowLast(int textId)
{
	_currentId = textId;
	if(dialogText)
		dialogText->text = TextOf(textId);
	if(textAnim)
		textAnim->SetBool("Show", true);
}

void ed2dialogs::ShowNext()
{
	if(_currentId != _lastIndex)
		++_currentId;
	if(dialogText)
		dialogText->text = TextOf(_currentId);
}

void ed2dialogs::ActiveToBlack()
{
	if(toBlack)
		toBlack->SetActive(true);
}
