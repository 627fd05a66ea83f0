#include "presentation/AmbientController.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneManager.h"

void AmbientController::SetClip(int id)
{
	if(id == _currentClip)
		return;
	_currentClip = id;
	if(_sceneAudioSource && id >= 0 && id < static_cast<int>(sounds.size()))
	{
		_sceneAudioSource->clip = sounds[id];
		_sceneAudioSource->Play();
	}
}

void AmbientController::SetClipById(int id)
{
	if(auto* object = platform::SceneManager::ActiveScene().Find("Audio"))
		if(auto* ambient = object->GetComponent<AmbientController>())
			ambient->SetClip(id);
}
