#pragma once

#include <vector>

#include "platform/scene/Sprite.h"

// The pictures behind the loading screen and the main menu: the loader draws one at each start, the
// menu shows the same.
inline const std::vector<platform::Sprite>& MenuBackgrounds()
{
	static const std::vector<platform::Sprite> pictures = {
		"backgrounds/site_day", "backgrounds/site_night", "backgrounds/site_storm"};
	return pictures;
}
