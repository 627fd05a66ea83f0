#include "world/DeviceMonitor.h"

#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Physics.h"
#include "world/SpyDevicesController.h"

namespace {
	// The animator of a device: on the object hit or on one of its parents.
	platform::Animator* DeviceAnimator(platform::GameObject* object)
	{
		for(; object; object = object->Parent())
			if(auto* animator = object->GetComponent<platform::Animator>())
				return animator;
		return nullptr;
	}
}

void DeviceMonitor::OnEnable()
{
	if(_audioSource && !_audioSource->clip.empty())
	{
		_audioSource->loop = true;
		SetBeep(0.f);
		_audioSource->Play();
	}
}

void DeviceMonitor::OnDisable()
{
	if(_audioSource)
		_audioSource->Stop();
}

void DeviceMonitor::ShowArrow(int index, bool shown)
{
	if(platform::GameObject* arrow = _arrows[static_cast<std::size_t>(index)])
		arrow->SetActive(shown);
}

void DeviceMonitor::SetBeep(float level)
{
	if(!_audioSource)
		return;
	_audioSource->volume = level;
	_audioSource->pitch = level;
}

void DeviceMonitor::DestroyAt(platform::Vec2 screen)
{
	platform::RaycastHit hit;
	if(platform::Physics::RaycastFromCamera(*camera, screen, hit) && hit.object && hit.object->Tag() == "SDevice")
		if(platform::Animator* animator = DeviceAnimator(hit.object))
			animator->SetTrigger("Destroy");
}

void DeviceMonitor::Update()
{
	const platform::Vec3 aim = _nearPoint ? _nearPoint->Position() : gameObject().Position();
	_nearestDevice = SpyDevicesController::GetNearestDevice(aim);

	// A finger (or a held mouse button) on a device destroys it; from the keyboard, Return or Space
	// destroys the device under the aim in the middle of the view.
	if(camera && platform::Input::PointerHeld())
		DestroyAt(platform::Input::PointerPosition());
	if(camera && (platform::Input::KeyDown(platform::Key::Return) || platform::Input::KeyDown(platform::Key::Space)))
		DestroyAt({platform::Camera::ReferenceWidth * 0.5f, platform::Camera::ReferenceHeight * 0.5f});

	for(int i = 0; i < 4; ++i)
		ShowArrow(i, false);
	if(!_nearestDevice)
	{
		SetBeep(0.f);
		return;
	}
	const float distance = platform::Vec3::Distance(_nearestDevice->Position(), aim);
	SetBeep(distance < HearDistance ? 1.f - distance / HearDistance : 0.f);
	if(distance > LostDistance)
	{
		for(int i = 0; i < 4; ++i)
			ShowArrow(i, true);
		SetBeep(0.f);
		return;
	}
	if(distance <= ArrivedDistance)
		return;
	// Left and right, up and down as the scanner sees them: in the frame of the aim's camera.
	const platform::GameObject* frame = camera ? &camera->gameObject() : _nearPoint;
	const platform::Vec3 offset = _nearestDevice->Position() - aim;
	const float across = frame ? platform::Vec3::Dot(offset, frame->Right()) : offset.x;
	const float upward = frame ? platform::Vec3::Dot(offset, frame->Up()) : offset.y;
	ShowArrow(0, across < 0.f);
	ShowArrow(1, upward > 0.f);
	ShowArrow(2, across > 0.f);
	ShowArrow(3, upward < 0.f);
}
