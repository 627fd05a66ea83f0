#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
class GameObject;
class Image;
class Text;
}

// The notification panel: one titled message with a picture at a time.
struct MassageItem
{
	platform::GameObject* massageObj = nullptr;
	platform::Text* text1 = nullptr;
	platform::Text* text2 = nullptr;
	platform::Image* img = nullptr;
	// A notification occupies the panel.
	bool isShow = false;

	void ShowMassage(const std::string& t1, const std::string& t2, const platform::Sprite& sprite);
	// The panel goes once its time is up and nothing waits.
	void HideMassage();
};

// A notification waiting for the panel.
struct MassageQueueItem
{
	std::string text1;
	std::string text2;
	platform::Sprite sprite;

	MassageQueueItem(std::string t1, std::string t2, platform::Sprite s)
		: text1(std::move(t1)), text2(std::move(t2)), sprite(std::move(s)) {}
};

// The card scene's notification queue: any component posts a titled message with a picture, and the
// panel shows them one at a time, each for MassageSeconds, in the order they came.
class MassageQueue : public platform::Component
{
public:
	// Seconds a notification stays on the panel.
	static constexpr float MassageSeconds = 3.f;

	MassageItem massage;
	std::vector<MassageQueueItem> _massageQueue;

	// Show at once when the panel is free, else wait in the queue.
	void Massage(const std::string& text1, const std::string& text2, const platform::Sprite& sprite);
	// The next waiting notification takes the panel.
	void CheckMassages();
	// The shown notification's time is up.
	void MassagesTimer();

private:
	void StartMassageTimer();
};
