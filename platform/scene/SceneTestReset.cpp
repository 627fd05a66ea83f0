#include "platform/scene/SceneTestReset.h"

#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/Input.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Templates.h"
#include "platform/time/CallGuard.h"
#include "platform/time/Time.h"

namespace platform {

void SceneTestReset()
{
	// The guard first: without a handler, a failing goodbye call of the old scene shows in the test.
	CallGuard::SetHandler(nullptr);
	SceneManager::Reset();
	Templates::Reset();
	Layers::Reset();
	Input::Reset();
	Time::Reset();
	GameErrorGuard::Reset();
	// After the scene is gone, so that no goodbye call of its components sees fresh statics.
	StaticState::ResetAll();
}

}  // namespace platform
