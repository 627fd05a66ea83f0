/*
 * Turns an ending's card towards the object named MainCamera and brings a caught card to CardPos
 * as well. Start gives second-ending cards a random pose; Update then only turns them, while other
 * cards wait for isCard before they move and turn. OnDestroy removes the pointers that the spawner
 * and the camera may still hold to the card.
 */
#include "presentation/CardConstoller.h"

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "presentation/Ending1CameraController.h"
#include "presentation/SpawnRandom.h"

using platform::Quat;
using platform::Vec3;

namespace {
// Turn the object's face (its -z side, where the picture is) towards the target.
void Face(platform::GameObject& object, const platform::GameObject& target, float factor)
{
	// LookRotation points +z along this vector, away from the target, which leaves -z facing it.
	const Vec3 away = object.Position() - target.Position();
	// No direction exists when both stand at one point, so the rotation stays as it is.
	if(away.Length() <= 0.f)
		return;
	object.SetRotation(Quat::Slerp(object.Rotation(), Quat::LookRotation(away), factor));
}
}  // namespace

void CardConstoller::Start()
{
	if(ed2)
		gameObject().SetEulerAngles({platform::Random::Range(0.f, 360.f), platform::Random::Range(0.f, 360.f),
			platform::Random::Range(0.f, 360.f)});
}

void CardConstoller::Update()
{
	const float dt = platform::Time::DeltaTime();
	platform::Scene& scene = GetScene();
	platform::GameObject* eye = scene.Find("MainCamera");
	if(ed2)
	{
		if(eye)
			Face(gameObject(), *eye, 0.2f * dt);
		return;
	}
	if(!isCard)
		return;
	if(platform::GameObject* place = scene.Find("CardPos"))
		gameObject().SetPosition(Vec3::Lerp(gameObject().Position(), place->Position(), 0.1f));
	if(eye)
		Face(gameObject(), *eye, 2.f * dt);
}

void CardConstoller::OnDestroy()
{
	if(ed2)
		return;
	platform::Scene& scene = GetScene();
	if(auto* spawn = scene.FindComponent<SpawnRandom>())
		std::erase(spawn->_spawnedCards, &gameObject());
	if(auto* camera = scene.FindComponent<Ending1CameraController>(); camera && camera->target == &gameObject())
		camera->target = nullptr;
}
