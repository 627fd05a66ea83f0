#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

class ClickToScene;

// Relays of the book's animation events: its sounds, its page calls and the opening after a death.
class BookTriggers : public platform::Component
{
public:
	ClickToScene* click = nullptr;
	std::string openClip;
	std::string closeClip;
	std::string swipeClip;
	platform::AudioSource* source = nullptr;
	bool _started = false;

	// After a death the book is already open when the menu appears.
	void Start() override;

	void OpenSound();
	void CloseSound();
	void SlideSound();
	void CurrentPage();
	void NextPage();
	void PrevPage();
	void ChangedTrue();
	// Once per scene: open the book and the camera rig on the dead director's page.
	void OpenAfterDeath();

private:
	void Play(const std::string& clip);
};
