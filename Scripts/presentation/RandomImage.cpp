#include "presentation/RandomImage.h"

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"

using platform::Prefs;

namespace {
	// The loading picture drawn ahead of its screen, -1 for none.
	int chosenLoadPicture = -1;
}

int RandomImage::ChooseLoadPicture(int count)
{
	chosenLoadPicture = platform::Random::Range(0, count);
	return chosenLoadPicture;
}

void RandomImage::ForgetLoadPicture()
{
	chosenLoadPicture = -1;
}

void RandomImage::Start()
{
	if(sprites.empty() || !spriteToChange)
		return;
	const int count = static_cast<int>(sprites.size());
	if(isLoad)
	{
		// The same draw as the start made ahead, where it made one for a screen of as many pictures.
		const int chosen = chosenLoadPicture;
		chosenLoadPicture = -1;
		const int index = chosen >= 0 && chosen < count ? chosen : platform::Random::Range(0, count);
		Prefs::SetInt(Keys::Picture, index);
		spriteToChange->sprite = sprites[static_cast<std::size_t>(index)];
		return;
	}
	const int index = Prefs::GetInt(Keys::Picture);
	// A screen with fewer pictures than the one that chose keeps its own picture.
	if(index < 0 || index >= count)
	{
		platform::Log::Line("rndImage " + std::to_string(index) + " has no picture here");
		return;
	}
	spriteToChange->sprite = sprites[static_cast<std::size_t>(index)];
}

const platform::SaveKeyTable& RandomImage::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"RandomImage",
		{{Keys::Picture, Type::Int, "the loading screen's picture"}}};
	return table;
}
