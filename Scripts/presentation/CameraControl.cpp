#include "presentation/CameraControl.h"

#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

void CameraControl::Awake()
{
	if(!_camera)
		_camera = GetComponent<platform::Camera>();
}

void CameraControl::SetLootAtTarget_Global(platform::GameObject* target, std::string_view objectName)
{
	platform::GameObject* object = platform::SceneManager::ActiveScene().Find(objectName);
	if(!object)
		return;
	if(auto* camera = object->GetComponent<CameraControl>())
		camera->SetLookAtTarget_Local(target);
}
