#include "presentation/scenes/Scenes.h"

void RegisterScenes()
{
	// Each scene's builder registers itself here as the scenes land.
}
