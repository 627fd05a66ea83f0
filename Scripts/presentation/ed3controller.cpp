/*
 * Runs the monologue as a frame-counted state machine: a text stays for a time set by its length,
 * EndText starts a pause, and Update then moves to the next stage. After the last stage, or on
 * SkipAllText, _skip turns on, garbled text runs and the closing fade follows when _timer runs
 * out. One _timer serves all three phases, with _waitForText and _skip telling which one it
 * measures. SaveEd3 does not store _timer, so a later start sets it anew from the text.
 */
#include "presentation/ed3controller.h"

#include <cstring>

#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Text.h"
#include "presentation/SpawnRandom.h"
#include "progression/AchievementsManager.h"

using platform::Prefs;

namespace {
// Characters as a reader counts them, not bytes: Cyrillic takes two bytes a letter.
int CharacterCount(const std::string& text)
{
	int count = 0;
	// UTF-8 continuation bytes have the form 10xxxxxx and are left out, so two Cyrillic letters in
	// four bytes count as 2.
	for(unsigned char c : text)
		if((c & 0xC0) != 0x80)
			++count;
	return count;
}
}  // namespace

void ed3controller::Start()
{
	Prefs::SetInt(SpawnRandom::Keys::CurrentEnding, 3);
	// Loading must come before SetText, which saves the fields at once and would overwrite the
	// stored progress with defaults.
	if(Prefs::GetInt(Keys::Status) != 0)
		LoadEd3();
	else
		Prefs::SetInt(Keys::Status, 1);
	if(Prefs::GetInt(AchievementsManager::EndingKey(3)) == 0)
		Prefs::SetInt(AchievementsManager::EndingKey(3), 1);
	// This clears a loaded _waitForText, so a start during a pause shows the same text again from
	// its beginning.
	SetText();
	// A start past the fourth text finds the skip button where the monologue left it.
	if(_currentStage >= 4 && !_skip && skipObj)
		skipObj->SetActive(true);
	ShowYears();
	// The years pass for as long as the scene lasts.
	InvokeRepeating(10.f, 10.f, [this] {
		++_years;
		ShowYears();
		SaveEd3();
	});
	if(_skip)
		StartFastForward();
}

std::string ed3controller::TextOf(int stage) const
{
	auto found = DeathTranslaitedText.find({stage, _lang});
	if(found == DeathTranslaitedText.end())
		found = DeathTranslaitedText.find({stage, "English"});
	return found != DeathTranslaitedText.end() ? found->second : std::string();
}

void ed3controller::ShowYears()
{
	if(yearsText)
		yearsText->text = std::to_string(_years) + "years";
	if(yearsAnim)
		yearsAnim->SetTrigger("add");
}

void ed3controller::SetText()
{
	_lang = Languages::CurrentLanguage;
	_currentText = TextOf(_currentStage);
	if(dialogText)
		dialogText->text = _currentText;
	_waitForText = false;
	// Ten characters give 300 frames.
	_timer = FramesPerCharacter * CharacterCount(_currentText);
	if(textAnim)
		textAnim->SetBool("showText", true);
	SaveEd3();
}

void ed3controller::EndText()
{
	// Without this check, a second call during the pause would set _timer back to 500 and lengthen
	// it.
	if(_skip || _waitForText)
		return;
	_timer = PauseFrames;
	_waitForText = true;
	if(textAnim)
		textAnim->SetBool("showText", false);
	SaveEd3();
}

void ed3controller::Update()
{
	if(_skip)
	{
		if(skipObj)
			skipObj->SetActive(false);
		if(_timer <= 0)
		{
			if(toBlack)
				toBlack->SetActive(true);
		}
		else
			--_timer;
		return;
	}
	if(_timer > 0)
	{
		--_timer;
		return;
	}
	if(!_waitForText)
	{
		EndText();
		return;
	}
	++_currentStage;
	// With dialogsAmount 7 the stages run from 0 to 6; reaching 7 begins the fast-forward.
	if(_currentStage < dialogsAmount)
	{
		if(_currentStage >= 4 && skipObj)
			skipObj->SetActive(true);
		_waitForText = false;
		SetText();
		return;
	}
	_skip = true;
	_timer = FastForwardFrames;
	StartFastForward();
	if(textAnim)
		textAnim->SetBool("showText", true);
}

void ed3controller::SkipAllText()
{
	_skip = true;
	_timer = FastForwardFrames;
	// Saved at once: a start right after the skip goes on fast-forwarding.
	SaveEd3();
	StartFastForward();
}

void ed3controller::StartFastForward()
{
	// Start, Update and SkipAllText can each get here; a second repeat would double the speed of
	// the years.
	if(_fastForwarding)
		return;
	_fastForwarding = true;
	// Ten years every 0.05 seconds is about 200 a second, on top of the slow counter from Start.
	_fastForward = InvokeRepeating(0.05f, 0.05f, [this] {
		_years += 10;
		ShowYears();
		if(dialogText)
			dialogText->text = RandomString(platform::Random::Range(10, 70));
		SaveEd3();
	});
}

std::string ed3controller::RandomString(int length)
{
	const int size = static_cast<int>(std::strlen(Garble));
	std::string text;
	// The index must stay below size, since Garble[size] is the terminating zero.
	for(int i = 0; i < length; ++i)
		text += Garble[platform::Random::Range(0, size)];
	return text;
}

void ed3controller::SaveEd3()
{
	Prefs::SetInt(Keys::Stage, _currentStage);
	Prefs::SetInt(Keys::Skip, _skip ? 1 : 0);
	Prefs::SetInt(Keys::Wait, _waitForText ? 1 : 0);
	Prefs::SetInt(Keys::Years, _years);
}

void ed3controller::LoadEd3()
{
	_currentStage = Prefs::GetInt(Keys::Stage);
	_skip = Prefs::GetInt(Keys::Skip) != 0;
	_waitForText = Prefs::GetInt(Keys::Wait) != 0;
	_years = Prefs::GetInt(Keys::Years);
}

const platform::SaveKeyTable& ed3controller::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"ed3controller",
		{{Keys::Status, Type::Int, "the third ending's progress"},
			{Keys::Stage, Type::Int, "the stage of the third ending's monologue"},
			{Keys::Skip, Type::Int, "1 once the third ending's monologue may be skipped"},
			{Keys::Wait, Type::Int, "1 while the third ending waits for its text"},
			{Keys::Years, Type::Int, "the years counted in the third ending"}}};
	return table;
}
