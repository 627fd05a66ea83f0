/*
 * Turns finger strokes into page turns and into leaving the card view. Update records the touch
 * points, checkSwipe picks a direction from them, and the matching handler acts. LeaveCard holds
 * the steps that the upward swipe shares with StartRoom and StartRoomScanning. Callbacks and scene
 * objects are tested before use, so an unset one skips its step.
 */
#include "turn/Swipe.h"

#include <cmath>

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "turn/Card_Answer.h"

using platform::Input;
using platform::TouchPhase;

void Swipe::Update()
{
	for(const platform::Touch& touch : Input::Touches())
	{
		if(touch.phase == TouchPhase::Began)
		{
			// fingerUp is where the stroke began and fingerDown its latest point, whatever the
			// names suggest.
			fingerUp = touch.position;
			fingerDown = touch.position;
		}
		if(touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease)
		{
			fingerDown = touch.position;
			checkSwipe();
		}
		if(touch.phase == TouchPhase::Ended)
		{
			fingerDown = touch.position;
			checkSwipe();
		}
	}
}

float Swipe::verticalMove() const
{
	return std::fabs(fingerDown.y - fingerUp.y);
}

float Swipe::horizontalValMove() const
{
	return std::fabs(fingerDown.x - fingerUp.x);
}

// The longer axis decides, and a tie does nothing. Moving the start to the current point makes a
// long drag travel the threshold again before it counts as another swipe.
void Swipe::checkSwipe()
{
	if(verticalMove() > SWIPE_THRESHOLD && verticalMove() > horizontalValMove())
	{
		// A downward swipe is recognised but does nothing.
		if(fingerDown.y - fingerUp.y > 0.f)
			OnSwipeUp();
		fingerUp = fingerDown;
	}
	else if(horizontalValMove() > SWIPE_THRESHOLD && horizontalValMove() > verticalMove())
	{
		if(fingerDown.x - fingerUp.x > 0.f)
			OnSwipeRight();
		else
			OnSwipeLeft();
		fingerUp = fingerDown;
	}
}

// An unset callback counts as being outside the card view.
bool Swipe::InCardView() const
{
	return isCardView && isCardView();
}

void Swipe::LeaveCard(bool guideSteps)
{
	for(platform::GameObject* panel : results)
		if(panel)
			panel->SetActive(false);
	if(refreshIcons)
		refreshIcons();
	if(guideSteps)
	{
		if(endGuide)
			endGuide(1);
		if(checkGuide)
			checkGuide(10);
	}
	if(answer)
	{
		answer->Mouse_Up_Event();
		answer->isChanged = true;
	}
	if(load)
		load->SetTrigger("Change");
}

void Swipe::OnSwipeUp()
{
	if(InCardView())
		LeaveCard(true);
}

void Swipe::OnSwipeRight()
{
	if(documentsObject && documentsObject->ActiveInHierarchy() && documentsPreviousPage)
		documentsPreviousPage();
	if(_packagesObject && _packagesObject->ActiveInHierarchy() && changePack)
		changePack(true);
}

void Swipe::OnSwipeLeft()
{
	if(documentsObject && documentsObject->ActiveInHierarchy() && documentsNextPage)
		documentsNextPage();
	if(_packagesObject && _packagesObject->ActiveInHierarchy() && changePack)
		changePack(false);
}

void Swipe::StartRoom()
{
	if(InCardView())
		LeaveCard(false);
}

// The view is tested before anything is switched on, because LeaveCard does not test it.
void Swipe::StartRoomScanning()
{
	if(!InCardView())
		return;
	if(_clickArea)
		_clickArea->SetActive(false);
	if(startScanning)
		startScanning();
	if(_scannerButton)
		_scannerButton->SetActive(true);
	if(_anchors)
		_anchors->SetActive(true);
	LeaveCard(false);
	if(_scanner)
		_scanner->SetActive(true);
}

// Fires the trigger LeaveCard ends with, but leaves the panels and the answer alone.
void Swipe::wsp()
{
	if(InCardView() && load)
		load->SetTrigger("Change");
}
