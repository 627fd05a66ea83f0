#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

// Music of a cutscene, driven by its animation events: fade the playing track out and another in to a
// target volume, change pitch or loudness at once, or fade out for good.
class MusicChanger : public platform::Component
{
public:
	platform::AudioSource* source = nullptr;
	// Music tracks by id.
	std::vector<std::string> clips;

	// "id;speed" or "id;speed;volume": the track to change to, the volume change per frame and the
	// volume to reach (1 when absent). Decimals take a point or a comma, whatever the device's number
	// format. A text that does not read so, or names no track, is logged and changes nothing.
	void ChangeMusic(const std::string& parametrs);
	// Fade out by 0.001 a frame; no later change is heard in this scene.
	void StopMusic();
	void ChangePitch(float pitch);
	void ChangeLoudness(float loudness);

	void Update() override;

	// The parsed form of ChangeMusic's text.
	struct Change
	{
		int id = 0;
		float speed = 0.0f;
		float volume = 1.0f;
	};
	static std::optional<Change> ParseParametrs(const std::string& parametrs);

	bool IsChanging() const { return _isChanging; }
	bool IsStopped() const { return _isStopped; }

	static constexpr float StopSpeed = 0.001f;

private:
	bool _isChanging = false;
	int _newId = 0;
	float _changeSpeed = 0.0f;
	float _maxVolume = 1.0f;
	bool _isStopped = false;
};
