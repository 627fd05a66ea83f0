#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

class CameraCutScene;
class MusicChanger;

// Relays of the intro's animation events: sounds, music, where the camera looks, and the end of the
// intro that starts the game.
class StartSound : public platform::Component
{
public:
	platform::AudioSource* source = nullptr;
	std::vector<std::string> clips;
	MusicChanger* changer = nullptr;
	CameraCutScene* camera = nullptr;
	std::vector<platform::GameObject*> targets;

	// The end of the intro: mark it seen, make sure a director exists, go to the game.
	void StartGame();

	void StopMusic();
	void ChangeMusic(const std::string& parametrs);
	void ChangePitch(float pitch);
	void ChangeLoudness(float loudness);
	void Sound(int i);

	void StartLookAtTarget(int id);
	void StartLookAtPaper();
	void StartLookAtWall();
	void StopLookAt();
};
