#include "presentation/MenuKeys.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "presentation/ClickToScene.h"
#include "platform/scene/KeyFocus.h"

using platform::Input;
using platform::Key;

void MenuKeys::Update()
{
	if(closeButton && book)
		closeButton->SetActive(book->menuStatus != 0);
	// The settings, and any other screen over the book, have the keys.
	if(platform::KeyFocus::AnyShown(GetScene()))
		return;
	if(!book)
		return;
	if(Input::KeyDown(Key::Up) && settingsPanel)
	{
		settingsPanel->SetActive(true);
		return;
	}
	if(Input::KeyDown(Key::Down) && backsPanel)
	{
		backsPanel->SetActive(true);
		return;
	}
	// Pages turn only in the open book, the same rule as for swipes.
	if(book->menuStatus != 0)
	{
		if(Input::KeyDown(Key::Left))
			book->PrevPage();
		else if(Input::KeyDown(Key::Right))
			book->NextPage();
		else if(Input::KeyDown(Key::Escape))
			book->CloseBook();
	}
	if(Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space))
		book->NewSceneAnimation();
}
