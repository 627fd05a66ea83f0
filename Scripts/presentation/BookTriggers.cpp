/*
 * Passes page calls on to ClickToScene, plays the book's sounds, and opens the book when the saved
 * Dead value is above zero. A missing reference or an empty clip name makes the call do nothing.
 */
#include "presentation/BookTriggers.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "presentation/ClickToScene.h"
#include "turn/Turn.h"

using platform::Prefs;

void BookTriggers::Start()
{
	// Opens only the book; OpenAfterDeath also switches the camera to it.
	if(Prefs::GetInt(Turn::Keys::Dead) > 0 && click && click->bookAnim)
		click->bookAnim->SetBool("IsOpen", true);
}

void BookTriggers::Play(const std::string& clip)
{
	if(source && !clip.empty())
		source->PlayOneShot(clip);
}

void BookTriggers::OpenSound()
{
	Play(openClip);
}

void BookTriggers::CloseSound()
{
	Play(closeClip);
}

void BookTriggers::SlideSound()
{
	Play(swipeClip);
}

void BookTriggers::CurrentPage()
{
	if(click)
		click->CurrentPage();
}

void BookTriggers::NextPage()
{
	if(click)
		click->NextPage();
}

void BookTriggers::PrevPage()
{
	if(click)
		click->PrevPage();
}

void BookTriggers::ChangedTrue()
{
	if(click)
		click->SetChangedTrue();
}

void BookTriggers::OpenAfterDeath()
{
	if(_started)
		return;
	// Set before the Dead check, so a first call with Dead at 0 also turns later calls into
	// no-ops.
	_started = true;
	if(Prefs::GetInt(Turn::Keys::Dead) <= 0 || !click)
		return;
	if(click->bookAnim)
		click->bookAnim->SetBool("IsOpen", true);
	if(click->cameraAnim2)
		click->cameraAnim2->SetBool("IsBook", true);
}
