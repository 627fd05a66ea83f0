/*
 * Follows the touches of each frame and turns a page once a drag is long enough and mostly
 * horizontal. Despite their names, fingerUp holds where the gesture began and fingerDown its
 * latest point; CheckSwipe judges the difference.
 */
#include "presentation/MenuSwipe.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Input.h"
#include "presentation/ClickToScene.h"

void MenuSwipe::Update()
{
	if(std::any_of(blockingPanels.begin(), blockingPanels.end(),
		   [](const platform::GameObject* panel) { return panel && panel->ActiveInHierarchy(); }))
	{
		// Forget a gesture begun before the panel opened, so lifting the finger turns no page.
		fingerUp = fingerDown;
		return;
	}
	for(const platform::Touch& touch : platform::Input::Touches())
	{
		switch(touch.phase)
		{
		case platform::TouchPhase::Began:
			fingerUp = touch.position;
			fingerDown = touch.position;
			break;
		case platform::TouchPhase::Moved:
			if(!detectSwipeOnlyAfterRelease)
			{
				fingerDown = touch.position;
				CheckSwipe();
			}
			break;
		case platform::TouchPhase::Ended:
			fingerDown = touch.position;
			CheckSwipe();
			break;
		case platform::TouchPhase::Stationary:
			break;
		}
	}
}

// With the threshold at 500, dx = 520 and dy = 100 call PrevPage, and dx = -520 calls NextPage.
// Equal dx and dy satisfy neither test.
void MenuSwipe::CheckSwipe()
{
	const float dx = fingerDown.x - fingerUp.x;
	const float dy = fingerDown.y - fingerUp.y;
	if(std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx))
	{
		// Vertical swipes turn nothing; the next swipe starts here.
		fingerUp = fingerDown;
		return;
	}
	if(std::abs(dx) > SWIPE_THRESHOLD && std::abs(dy) < std::abs(dx))
	{
		if(book && book->menuStatus != 0)
		{
			if(dx > 0)
				book->PrevPage();
			else
				book->NextPage();
		}
		// Measuring restarts here, even for a closed book, so one long drag judged while moving
		// can turn several pages.
		fingerUp = fingerDown;
	}
}
