/*
 * Records that the second ending was reached, then shows its texts by id as its methods are
 * called. ShowLast sets the id that ShowNext counts on from, while FastShow leaves that id alone.
 * The language is read once in Start, so Start must run before a text is shown.
 */
#include "presentation/ed2dialogs.h"

#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Text.h"
#include "platform/prefs/SaveKeys.h"
#include "presentation/SpawnRandom.h"
#include "progression/AchievementsManager.h"

using platform::Prefs;

void ed2dialogs::Start()
{
	_lang = Languages::CurrentLanguage;
	Prefs::SetInt(SpawnRandom::Keys::CurrentEnding, 2);
	Prefs::SetInt(Keys::Status, 1);
	if(Prefs::GetInt(AchievementsManager::EndingKey(2)) == 0)
		Prefs::SetInt(AchievementsManager::EndingKey(2), 1);
}

std::string ed2dialogs::TextOf(int id) const
{
	// A text missing in the current language falls back to English, then to an empty string.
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
	// With _lastIndex 9, a call at 9 shows text 9 again.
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

const platform::SaveKeyTable& ed2dialogs::SaveKeys()
{
	static const platform::SaveKeyTable table{
		"ed2dialogs", {{Keys::Status, platform::Prefs::Type::Int, "1 once the second ending has begun"}}};
	return table;
}
