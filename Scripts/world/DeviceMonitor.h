#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class Camera;
class GameObject;
}

// The scanner view of the room: arrows toward the nearest spy device, a ticking that grows louder and
// higher as the aim comes near it, and a device under the finger starts its destruction.
class DeviceMonitor : public platform::Component
{
public:
	// Distances (room units): the ticking starts within HearDistance, the arrows all show beyond
	// LostDistance, and within ArrivedDistance no arrow shows.
	static constexpr float HearDistance = 3.f;
	static constexpr float LostDistance = 6.f;
	static constexpr float ArrivedDistance = 0.3f;

	// Left, up, right, down.
	std::array<platform::GameObject*, 4> _arrows{};
	// The point the scanner aims from (in front of the room camera).
	platform::GameObject* _nearPoint = nullptr;
	platform::GameObject* _nearestDevice = nullptr;
	platform::AudioSource* _audioSource = nullptr;
	// The room camera.
	platform::Camera* camera = nullptr;

	void OnEnable() override;
	void OnDisable() override;
	void Update() override;

private:
	// Starts the destroy animation of the device at that point of the screen, if one is there.
	void DestroyAt(platform::Vec2 screen);
	void ShowArrow(int index, bool shown);
	void SetBeep(float level);
};
