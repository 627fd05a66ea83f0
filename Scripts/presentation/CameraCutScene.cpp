/*
 * Drives the intro's camera by finger and turns a glance at an anchor into a dialogue answer.
 * Update tests the lock first, then the block, then the look target, and each of them ends the
 * frame before free look. In free look, Drag turns the view, CentreProbe stores what the centre
 * hits, and a pull turns the camera towards it. Action later sends the stored actionId to the
 * dialogues as left or right. Drag and pull share the angles and offsets, which IgnorePoints
 * brings back in step after the pull.
 */
#include "presentation/CameraCutScene.h"

#include <cmath>

#include "content/Dialogues_CutScene.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "presentation/CameraControl.h"
#include "presentation/CutSceneAnchor.h"
#include "presentation/LineRendererSettings.h"


using platform::Vec3;

namespace {
constexpr float ScreenWidth = platform::Camera::ReferenceWidth;
constexpr float ScreenHeight = platform::Camera::ReferenceHeight;
}  // namespace

void CameraCutScene::Start()
{
	if(!_camera)
		_camera = GetComponent<platform::Camera>();
	xAngle = 0.f;
	yAngle = 0.f;
}

float CameraCutScene::WrapAngle(float angle)
{
	// 730 gives 10, and 550 gives 190, which becomes -170.
	angle = std::fmod(angle, 360.f);
	return angle > 180.f ? angle - 360.f : angle;
}

float CameraCutScene::FormatEuler(float angle)
{
	return angle > 180.f ? angle - 360.f : angle;
}

void CameraCutScene::LockCameraWithTarget(platform::GameObject* t)
{
	// The lock keeps Update from reaching the probe, which would replace this target.
	target = t;
	_cameraLocked = true;
}

void CameraCutScene::StopLookAt()
{
	target = nullptr;
	_cameraLocked = false;
}

void CameraCutScene::SetLootAtTarget_Global(platform::GameObject* t, const std::string& objectName)
{
	CameraControl::SetLootAtTarget_Global(t, objectName);
}

void CameraCutScene::SetAnchor(CutSceneAnchor* anchor)
{
	if(anchor)
		anchor->isObject = true;
}

void CameraCutScene::DisableAnimator()
{
	if(auto* animator = GetComponent<platform::Animator>())
		animator->SetEnabled(false);
}

void CameraCutScene::StartPaperAnim()
{
	if(auto* animator = GetComponent<platform::Animator>())
		animator->SetBool("IsShowing", true);
}

void CameraCutScene::StopPaperAnim()
{
	if(auto* animator = GetComponent<platform::Animator>())
		animator->SetBool("IsShowing", false);
}

void CameraCutScene::ChangeFOV(int newFOV)
{
	if(!_camera)
		return;
	const float goal = newFOV == 0 ? 60.f : static_cast<float>(newFOV);
	const float difference = goal - _camera->fieldOfView;
	if(std::abs(difference) <= 0.5f)
		return;
	const float step = 10.f * platform::Time::DeltaTime();
	// The last step is the signed difference itself, so a long frame lands on the goal instead of
	// passing it.
	_camera->fieldOfView += std::abs(difference) < step ? difference : (difference > 0.f ? step : -step);
}

// Makes the present orientation the drag's base. After a move of a third of the height the drag
// has changed the pitch by -30, so var2 becomes 30 and cancels it.
void CameraCutScene::IgnorePoints()
{
	const Vec3 euler = gameObject().EulerAngles();
	xAngle = xAngleTemp = FormatEuler(euler.y);
	yAngle = yAngleTemp = FormatEuler(euler.x);
	var1 = (SecondPoint.x - FirstPoint.x) * -180.f / ScreenWidth;
	var2 = (SecondPoint.y - FirstPoint.y) * 90.f / ScreenHeight;
}

void CameraCutScene::Action()
{
	if(!_dialogues)
		return;
	// With no anchor in view actionId is 0, and the button does nothing.
	if(actionId == 1)
		_dialogues->DialogAction("Left");
	else if(actionId == 2)
		_dialogues->DialogAction("Right");
}

void CameraCutScene::TurnTowards(const platform::GameObject& to, float factor)
{
	const Vec3 direction = to.Position() - gameObject().Position();
	// A zero direction gives no rotation to aim for.
	if(direction.Length() <= 0.f)
		return;
	const platform::Quat goal = platform::Quat::LookRotation(direction);
	gameObject().SetRotation(platform::Quat::Slerp(gameObject().Rotation(), goal, factor));
}

void CameraCutScene::Update()
{
	const float dt = platform::Time::DeltaTime();
	if(_cameraLocked)
	{
		if(target)
		{
			TurnTowards(*target, rotationSpeed * dt);
			ChangeFOV(60);
		}
		return;
	}
	if(cameraBlock)
	{
		// The line is still updated while free look is blocked.
		if(_line)
			_line->UpdateLine();
		return;
	}
	if(_lookAtTarget)
	{
		TurnTowards(*_lookAtTarget, rotationSpeed * dt);
		ChangeFOV(50);
		return;
	}
	// A lifting finger still reaches Drag, where the limits apply but the view is not dragged,
	// since its phase is not Moved.
	if(platform::Input::TouchCount() > 0)
		Drag();
	CentreProbe();
	if(isLookOn && target)
	{
		// Without a reference point the distance is 0 and the pull has its full strength; at 2
		// units and a speed of 2 it is half.
		const float d = cameraCentre ? Vec3::Distance(target->Position(), cameraCentre->Position()) : 0.f;
		TurnTowards(*target, rotationSpeed / (d + rotationSpeed) * dt);
		IgnorePoints();
	}
	if(_line)
		_line->UpdateLine();
}

void CameraCutScene::Drag()
{
	const platform::Touch& touch = platform::Input::GetTouch(0);
	const Vec3 euler = gameObject().EulerAngles();
	const float pitch = FormatEuler(euler.x);
	const float yaw = FormatEuler(euler.y);
	const float dt = platform::Time::DeltaTime();

	if(touch.phase == platform::TouchPhase::Began)
	{
		FirstPoint = touch.position;
		xAngleTemp = yaw;
		yAngleTemp = pitch;
		// On an anchor the first move sets the offsets anew, so they are left alone here.
		if(!isLookOn)
			var1 = var2 = 0.f;
		_firstTouch = true;
	}
	if(pitch > ymax || pitch < ymin)
	{
		// Spring back inside the limits, faster each frame the finger keeps pushing.
		_limit = true;
		// The speed doubles from 0.1 in each frame out here. With the default limits, a pitch of
		// 41 is drawn towards 35.
		_backSpeed *= 2.f;
		if(pitch > ymax - 1.f)
			gameObject().SetRotation(platform::Quat::Slerp(gameObject().Rotation(),
				platform::Quat::Euler(ymax - 5.f, yaw, 0.f), _backSpeed * dt));
		if(pitch < ymin + 1.f)
			gameObject().SetRotation(platform::Quat::Slerp(gameObject().Rotation(),
				platform::Quat::Euler(ymin + 5.f, yaw, 0.f), _backSpeed * dt));
		IgnorePoints();
		FirstPoint = touch.position;
		return;
	}
	if(_limit)
	{
		if(pitch > ymin && pitch < ymax)
		{
			_limit = false;
			// FirstPoint has moved to the finger since these offsets were computed, so keeping
			// them would make the view jump.
			var1 = var2 = 0.f;
		}
		return;
	}
	_backSpeed = 0.1f;
	if(touch.phase != platform::TouchPhase::Moved)
		return;
	SecondPoint = touch.position;
	// The pull may have turned the camera since the touch began; rebasing lets the drag go on from
	// the present view.
	if(_firstTouch && isLookOn)
	{
		IgnorePoints();
		_firstTouch = false;
	}
	xAngle = var1 + xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180.f / ScreenWidth;
	yAngle = var2 + yAngleTemp + (SecondPoint.y - FirstPoint.y) * -90.f / ScreenHeight;
	gameObject().SetRotation(platform::Quat::Euler(yAngle, xAngle, 0.f));
}

void CameraCutScene::CentreProbe()
{
	platform::RaycastHit ray;
	// The ray starts at the camera and runs along its view; a miss leaves hit null.
	platform::GameObject* hit = platform::Physics::Raycast(GetScene(), {gameObject().Position(), gameObject().Forward()}, ray)
		? ray.object
		: nullptr;
	if(!hit)
	{
		target = nullptr;
		isLookOn = false;
		ChangeFOV(60);
		actionId = 0;
		return;
	}
	target = hit;
	if(auto* anchor = hit->GetComponent<CutSceneAnchor>())
	{
		anchor->isObject = true;
		isLookOn = true;
		actionId = anchor->id;
		ChangeFOV(anchor->FOV);
	}
	else
	{
		actionId = 0;
		ChangeFOV(60);
	}
}
