#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
struct SaveKeyTable;
class Image;
}

// A picture drawn at random on one screen and shown again on another: the one with isLoad chooses
// and remembers ("rndImage"), the others show the remembered one.
class RandomImage : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Picture = "rndImage";
	};
	static const platform::SaveKeyTable& SaveKeys();

	platform::Image* spriteToChange = nullptr;
	std::vector<platform::Sprite> sprites;
	bool isLoad = false;

	void Start() override;

	// Draws the picture the loading screen of this start shows, out of that many, ahead of the loader
	// (so that it can be read from its file while the window opens); the next loading screen takes it.
	static int ChooseLoadPicture(int count);
	// Forgets a choice no loading screen took (tests).
	static void ForgetLoadPicture();
};
