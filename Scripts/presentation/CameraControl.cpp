/*
 * Turns the room camera with a finger or the arrow keys and runs the action of the object in view.
 * Each Update tests its modes in a fixed order, scanning, locked, room view, card view, and the
 * first that applies ends the frame. In the room view, input comes first, then CentreProbe casts a
 * ray and updates the target and action ids, and LookOnPull turns towards what was found. Action
 * reads those ids later, so a mode that returns before the probe leaves them as they were. Turns
 * made alongside a drag are followed by IgnorePoints, so that the drag does not undo them.
 */
#include "presentation/CameraControl.h"

#include <cmath>

#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Input.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"
#include "presentation/AnchorOutline.h"
#include "platform/scene/KeyFocus.h"
#include "progression/objectsDisabler.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "turn/BlinkSystem.h"
#include "turn/Card_Answer.h"
#include "platform/scene/StaticState.h"
#include "world/Storage.h"

bool CameraControl::IsScanning = false;

namespace {
// IsScanning belongs to no instance and keeps its value when a camera is destroyed, so the
// function that clears it is registered here.
const platform::StaticState::Registration resetStatics(&CameraControl::ResetForTests);
}  // namespace

namespace {
	constexpr float DefaultFOV = 60.f;
	constexpr float LookAtFOV = 50.f;
	// Degrees per second of the zoom, and how close counts as there.
	constexpr float ZoomSpeed = 10.f;
	constexpr float ZoomTolerance = 0.5f;

	void Show(platform::GameObject* object, bool shown)
	{
		if(object)
			object->SetActive(shown);
	}

	void ShowAll(const std::vector<platform::GameObject*>& objects, bool shown)
	{
		for(platform::GameObject* object : objects)
			Show(object, shown);
	}

	bool Shown(const platform::GameObject* object)
	{
		return object && object->ActiveSelf();
	}

	// An empty hook answers no; calling an empty std::function would throw.
	bool Holds(const std::function<bool()>& hook)
	{
		return hook && hook();
	}

	void Run(const std::function<void()>& hook)
	{
		if(hook)
			hook();
	}

	// The gallery's window operations, reached when the gallery offers them. False when no window
	// opened, so that nothing holds the camera for it.
	template<class Gallery>
	bool OpenGalleryWindow(Gallery* gallery)
	{
		// The test needs the template parameter: in a plain function, naming a method the gallery
		// lacks would be a compile error instead of a false.
		if constexpr(requires { gallery->OpenWindow(); })
		{
			if(gallery)
			{
				gallery->OpenWindow();
				return true;
			}
		}
		return false;
	}

	template<class Gallery>
	void CloseGalleryWindow(Gallery* gallery)
	{
		if constexpr(requires { gallery->CloseGallery(); })
		{
			if(gallery)
				gallery->CloseGallery();
		}
	}

	// The finger that drives the view: the first touch, while it is down.
	const platform::Touch* FirstFinger()
	{
		// GetTouch(0) needs at least one touch, so the count is tested first.
		if(platform::Input::TouchCount() == 0)
			return nullptr;
		const platform::Touch& touch = platform::Input::GetTouch(0);
		// The frame in which the finger lifts already counts as no finger, so the room view goes
		// on to the keys.
		return touch.phase == platform::TouchPhase::Ended ? nullptr : &touch;
	}
}

void CameraControl::Awake()
{
	if(!_camera)
		_camera = GetComponent<platform::Camera>();
}

void CameraControl::Start()
{
	if(!_camera)
		_camera = GetComponent<platform::Camera>();
	xAngle = 0.f;
	yAngle = 0.f;
	if(!InShopScene() && guide)
		guide->CheckGuide(0);
}

bool CameraControl::InShopScene() const
{
	// One filled hook is enough to mark the shop scene, since the others may be empty.
	const ShopSceneLink& shop = shopSceneController;
	return shop.IsOnCrates || shop.IsShopBrowser || shop.IsCrateBrowser || shop.ShowShop || shop.ShowCrates
		|| shop.ShowShopBrowser || shop.HideShopBrowser || shop.ShowCrateBrowser || shop.HideCrateBrowser;
}

void CameraControl::SetLootAtTarget_Global(platform::GameObject* newTarget, std::string_view objectName)
{
	platform::GameObject* object = platform::SceneManager::ActiveScene().Find(objectName);
	if(!object)
		return;
	if(auto* camera = object->GetComponent<CameraControl>())
		camera->SetLookAtTarget_Local(newTarget);
}

void CameraControl::ForgetObjectsUnder(const platform::GameObject& root)
{
	// The root counts as inside its own tree, and a null object as outside.
	auto inside = [&root](const platform::GameObject* object) {
		for(; object; object = object->Parent())
			if(object == &root)
				return true;
		return false;
	};
	if(inside(target))
	{
		// isLookOn falls together with target; left true, it would keep the next anchor found from
		// playing its sound.
		target = nullptr;
		isLookOn = false;
	}
	if(inside(_lookAtTarget))
		_lookAtTarget = nullptr;
}

// --- Frame ---

void CameraControl::Update()
{
	const float dt = platform::Time::DeltaTime();
	if(IsScanning)
	{
		// The arrow keys turn the scanner's view as they turn the room's.
		Keys(dt);
		if(FirstFinger())
			Drag();
		return;
	}
	if(_cameraLocked)
	{
		if(target)
		{
			// The factor is a share of the remaining turn: a speed of 2 and a frame of 0.02 s give
			// 4 percent, so the turn slows as it nears the target.
			TurnTowards(*target, rotationSpeed * dt);
			ChangeFOV(static_cast<int>(DefaultFOV));
		}
		return;
	}
	if(!startGame)
	{
		// No probe runs while the documents are open, so actionId keeps the 3 that opening them
		// left, and Action takes the closing case.
		if(Shown(documentsObj))
		{
			// The open documents close with the keys that opened them, or with Escape.
			using platform::Input;
			using platform::Key;
			if(Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space) || Input::KeyDown(Key::Escape))
				Action();
			return;
		}
		if(cameraBlock)
			return;
		if(_lookAtTarget)
		{
			TurnTowards(*_lookAtTarget, rotationSpeed * dt);
			ChangeFOV(static_cast<int>(LookAtFOV));
			return;
		}
		if(!BlinkSystem::IsSpace)
			Show(menuHeaderObj, true);
		if(FirstFinger())
			Drag();
		else if(Keys(dt))
			return;  // the action keeps the object it ran on, as the button's click does
		// The probe runs after the input has turned the view and before the pull, which needs the
		// target of this frame.
		CentreProbe();
		LookOnPull();
		return;
	}
	ChangeFOV(static_cast<int>(DefaultFOV));
	Show(menuHeaderObj, false);
	// Set again each frame, because the room view's probe leaves target on whatever it last hit.
	target = cardsTransform;
	if(target)
		TurnTowards(*target, rotationSpeed * dt);
}

bool CameraControl::ScreenHoldsView() const
{
	// Switched off, the camera is under the pack view.
	return _cameraLocked || cameraBlock || Shown(documentsObj) || !IsEnabled();
}

float CameraControl::FormatEuler(float angle)
{
	// 350 becomes -10, so a pitch just above the horizon can be compared with limits such as -35
	// and 35. Exactly 180 stays 180.
	return angle > 180.f ? angle - 360.f : angle;
}

float CameraControl::WrapAngle(float angle)
{
	// 550 leaves 190 after the modulo and comes out as -170.
	return FormatEuler(std::fmod(angle, 360.f));
}

float CameraControl::Pitch() const
{
	return FormatEuler(gameObject().EulerAngles().x);
}

float CameraControl::Yaw() const
{
	return FormatEuler(gameObject().EulerAngles().y);
}

platform::Vec3 CameraControl::AimPoint(const platform::GameObject& object)
{
	// The pivots of the furniture are on the floor; a player looks at the thing itself.
	if(const auto* box = object.GetComponent<platform::BoxCollider>())
		return object.TransformPoint(box->center);
	return object.Position();
}

void CameraControl::TurnTowards(const platform::GameObject& object, float factor)
{
	platform::GameObject& self = gameObject();
	const platform::Vec3 towards = AimPoint(object) - self.Position();
	// From the same point there is no direction to look in.
	if(towards.Length() < 1e-5f)
		return;
	self.SetRotation(platform::Quat::Slerp(self.Rotation(), platform::Quat::LookRotation(towards), factor));
}

// The angles are computed afresh from where the finger went down plus the offsets var1 and var2,
// not added up frame by frame. The limit checks come first, and the finger turns the view only in
// a frame where it has moved.
void CameraControl::Drag()
{
	const platform::Touch* finger = FirstFinger();
	if(!finger)
		return;
	const float dt = platform::Time::DeltaTime();
	const float width = platform::Camera::ReferenceWidth;
	const float height = platform::Camera::ReferenceHeight;
	platform::GameObject& self = gameObject();

	if(finger->phase == platform::TouchPhase::Began)
	{
		FirstPoint = finger->position;
		xAngleTemp = Yaw();
		yAngleTemp = Pitch();
		// On an anchor the offsets may stay, because the first move replaces them through
		// IgnorePoints.
		if(!isLookOn)
		{
			var1 = 0.f;
			var2 = 0.f;
		}
		_firstTouch = true;
	}

	const float pitch = Pitch();
	if(pitch > ymax || pitch < ymin)
	{
		// Past a limit: spring back, faster each frame the finger stays out there.
		_limit = true;
		// From 0.1 the speed goes to 0.2, 0.4 and 0.8 in successive frames. With the default
		// limits a pitch of 36 is drawn towards 30, and one of -36 towards -30.
		_backSpeed *= 2.f;
		if(pitch > ymax - 1.f)
			self.SetRotation(platform::Quat::Slerp(self.Rotation(), platform::Quat::Euler(ymax - 5.f, Yaw(), 0.f),
				_backSpeed * dt));
		if(pitch < ymin + 1.f)
			self.SetRotation(platform::Quat::Slerp(self.Rotation(), platform::Quat::Euler(ymin + 5.f, Yaw(), 0.f),
				_backSpeed * dt));
		IgnorePoints();
		// IgnorePoints has stored the sprung-back angles; the finger's present position becomes
		// the origin that belongs to them.
		FirstPoint = finger->position;
		return;
	}
	if(_limit)
	{
		if(pitch > ymin && pitch < ymax)
		{
			_limit = false;
			// The stored offsets were measured from an older FirstPoint. Kept, they would make the
			// view jump at the next move.
			var1 = 0.f;
			var2 = 0.f;
		}
		return;
	}
	_backSpeed = 0.1f;
	if(finger->phase != platform::TouchPhase::Moved)
		return;
	SecondPoint = finger->position;
	// LookOnPull may have turned the view since the finger went down. With SecondPoint already
	// set, rebasing makes this first move turn nothing, and later moves count from here.
	if(_firstTouch && isLookOn)
	{
		IgnorePoints();
		_firstTouch = false;
	}
	// A swipe across the full width turns 180 degrees, one across the full height 90. The minus
	// lowers the pitch as y grows, so the view goes up.
	xAngle = var1 + xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180.f / width;
	yAngle = var2 + yAngleTemp + (SecondPoint.y - FirstPoint.y) * -90.f / height;
	self.SetRotation(platform::Quat::Euler(yAngle, xAngle, 0.f));
}

// True makes the room view end its frame before the probe can replace target and actionId.
bool CameraControl::Keys(float dt)
{
	using platform::Input;
	using platform::Key;
	if(platform::KeyFocus::AnyShown(GetScene()))
		return false;
	// The buttons over the view: Tab, or Up pressed again once the view is at its top.
	if(!IsScanning && buttonKeys && buttonKeys->gameObject().ActiveInHierarchy()
		&& (Input::KeyDown(Key::Tab) || (Input::KeyDown(Key::Up) && Pitch() <= ymin + 1.5f)))
	{
		// With ymin at -35 the keys stop at -34, and -33.5 already counts as the top, which leaves
		// half a degree for rounding.
		buttonKeys->Call();
		return true;
	}
	// Opposite keys held together cancel to 0.
	const float yaw = (Input::KeyHeld(Key::Right) ? 1.f : 0.f) - (Input::KeyHeld(Key::Left) ? 1.f : 0.f);
	// Up looks up, which is a smaller pitch.
	const float pitch = (Input::KeyHeld(Key::Down) ? 1.f : 0.f) - (Input::KeyHeld(Key::Up) ? 1.f : 0.f);
	if(yaw != 0.f || pitch != 0.f)
	{
		// Within the limits, so the keys never need the drag's spring-back.
		const float newPitch = platform::Mathf::Clamp(Pitch() + pitch * keyPitchSpeed * dt, ymin + 1.f, ymax - 1.f);
		gameObject().SetRotation(platform::Quat::Euler(newPitch, Yaw() + yaw * keyYawSpeed * dt, 0.f));
		// Equal points give zero offsets in IgnorePoints, so nothing of an earlier drag stays in
		// them.
		FirstPoint = SecondPoint;
		IgnorePoints();
	}
	// The keys follow the button: while it is hidden they run no action.
	if((Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space)) && actionButton && actionButton->ActiveInHierarchy())
	{
		Action();
		return true;
	}
	return false;
}

// Stores offsets that cancel the drag so far. After a move of a quarter of the width, var1 becomes
// -45; the next move adds those 45 degrees again, so the sum is the present yaw plus what the
// finger has moved since.
void CameraControl::IgnorePoints()
{
	const float width = platform::Camera::ReferenceWidth;
	const float height = platform::Camera::ReferenceHeight;
	xAngle = xAngleTemp = Yaw();
	yAngle = yAngleTemp = Pitch();
	var1 = (SecondPoint.x - FirstPoint.x) * -180.f / width;
	var2 = (SecondPoint.y - FirstPoint.y) * 90.f / height;
}

void CameraControl::CentreProbe()
{
	const platform::GameObject& self = gameObject();
	platform::RaycastHit hit;
	if(!platform::Physics::Raycast(GetScene(), {self.Position(), self.Forward()}, hit))
	{
		target = nullptr;
		isLookOn = false;
		// Id 0 is not idle everywhere: in the shop scene Action uses it to leave the crates.
		actionId = 0;
		_objectId = 0;
		SetActionText("ChooseObject");
		ChangeFOV(static_cast<int>(DefaultFOV));
		Show(actionButton, false);
		return;
	}
	target = hit.object;
	AnchorOutline* anchor = hit.object->GetComponent<AnchorOutline>();
	if(!anchor)
	{
		ChangeFOV(static_cast<int>(DefaultFOV));
		return;
	}
	Show(actionButton, true);
	SetAnchor(anchor);
	// The sound marks coming onto an anchor, not moving from one to the next.
	if(!isLookOn && audio && !anchorSound.empty())
		audio->PlayOneShot(anchorSound);
	// Set after the sound test, which needs the value from before this probe.
	isLookOn = true;
	SetActionText(anchor->actionText);
	actionId = anchor->id;
	_objectId = anchor->objId;
	ChangeFOV(anchor->FOV);
}

void CameraControl::LookOnPull()
{
	if(!isLookOn || !target)
		return;
	// Far anchors pull more weakly than near ones.
	const platform::Vec3 centre = cameraCentre ? cameraCentre->Position() : gameObject().Position();
	const float distance = platform::Vec3::Distance(AimPoint(*target), centre);
	// With a rotationSpeed of 2, an anchor 2 units away pulls with half the frame time and one 8
	// units away with a fifth.
	TurnTowards(*target, rotationSpeed / (distance + rotationSpeed) * platform::Time::DeltaTime());
	IgnorePoints();
}

void CameraControl::ChangeFOV(int newFOV)
{
	if(!_camera)
		return;
	const float goal = newFOV == 0 ? DefaultFOV : static_cast<float>(newFOV);
	const float difference = goal - _camera->fieldOfView;
	// Inside the tolerance the zoom rests: going from 60 to 50 it may stop at 50.5.
	if(std::fabs(difference) <= ZoomTolerance)
		return;
	// Never past the goal, however long the frame.
	const float step = ZoomSpeed * platform::Time::DeltaTime();
	// With 3 degrees left and a frame of half a second, the step of 5 would overshoot, so the goal
	// is set directly.
	_camera->fieldOfView = std::fabs(difference) <= step ? goal : _camera->fieldOfView + (difference > 0.f ? step : -step);
}

// The size does not grow steadily with the aspect: 0.75 gives 6.2, 0.5625 gives 5.4 and 0.45 gives
// 6.0.
float CameraControl::CardCameraSize(float aspect)
{
	if(aspect >= 0.6f)
		return 6.2f;
	if(aspect >= 0.5f)
		return 5.4f;
	return 6.0f;
}

void CameraControl::SwitchScene()
{
	if(backAnim)
		backAnim->SetTrigger("Change");
	// A height of 0 would break the division. The casts keep the fraction, since 1080 / 1920 in
	// integers is 0.
	const int height = platform::Device::ScreenHeight();
	if(gameCamera && height > 0)
		gameCamera->orthographicSize
			= CardCameraSize(static_cast<float>(platform::Device::ScreenWidth()) / static_cast<float>(height));
}

// --- Actions ---

void CameraControl::LockCameraWithTarget(platform::GameObject* newTarget)
{
	// While locked, Update returns before the probe, so this target is not overwritten by what
	// lies under the centre.
	target = newTarget;
	_cameraLocked = true;
}

void CameraControl::SetActionText(const std::string& key)
{
	if(actionText)
		actionText->text = platform::Localization::Get("Langs", key);
}

void CameraControl::StartText(const std::string& key)
{
	SetActionText(key);
}

void CameraControl::SetAnchor(AnchorOutline* anchor)
{
	if(anchor)
		anchor->isObject = true;
}

void CameraControl::ActiveObject()
{
	Show(objToActive, true);
}

void CameraControl::ActionById(int id)
{
	// The id stays after the call, until an action or a probe replaces it.
	actionId = id;
	Action();
}

void CameraControl::Action()
{
	// Several cases may run in one call: each reads actionId afresh.
	const ShopSceneLink& shop = shopSceneController;
	if(actionId == 0 && InShopScene() && Holds(shop.IsOnCrates))
	{
		Run(shop.HideCrateBrowser);
		UnlockCamera();
		Show(coinRewardObj, true);
		Run(shop.ShowShop);
	}
	if(actionId == 0 && !InShopScene() && openShop && target && target->Name() == "Door")
		openShop();
	if(actionId == 1)
	{
		platform::Prefs::SetInt(StorageSystem::Keys::Button, 0);
		Show(storageButton, false);
		if(answer)
			answer->isChanged = true;
		if(auto* animator = GetComponent<platform::Animator>())
		{
			animator->SetEnabled(true);
			animator->SetBool("inGame", true);
		}
	}
	if(actionId == 2)
	{
		if(disabler)
			disabler->DisableObjects();
		Show(documentsObj, true);
		Show(w1, true);
		Show(w2, false);
		// The next call closes the documents. Without the return, the test for 3 below would pass
		// at once and close them in this same call.
		actionId = 3;
		return;
	}
	if(actionId == 3)
	{
		if(disabler)
			disabler->EnableObjects();
		Show(documentsObj, false);
		Show(w1, true);
		Show(w2, false);
		actionId = 2;
		return;
	}
	if(actionId == 4 && InShopScene())
	{
		if(Holds(shop.IsShopBrowser))
		{
			Run(shop.HideShopBrowser);
			UnlockCamera();
		}
		else
		{
			// The lock also stops the probe, so Update leaves actionId at 4 and the next call can
			// close the browser.
			LockCamera();
			Run(shop.ShowShopBrowser);
		}
	}
	if(actionId == 5 && InShopScene())
		Run(shop.ShowCrates);
	if(actionId == 6 && InShopScene())
		Run(shop.ShowShop);
	if(actionId == 7 && InShopScene() && Holds(shop.IsOnCrates))
	{
		if(Holds(shop.IsCrateBrowser))
		{
			Run(shop.HideCrateBrowser);
			UnlockCamera();
			Show(coinRewardObj, true);
		}
		else
		{
			// _objectId was taken from the anchor by the last probe and tells which crate to open.
			if(shop.ShowCrateBrowser)
				shop.ShowCrateBrowser(_objectId);
			LockCamera();
			Show(coinRewardObj, false);
		}
	}
	if(actionId == 8 && OpenGalleryWindow(gallery))
		cameraBlock = true;
	if(actionId == 11 && openResearch)
		openResearch();
	if(actionId == 12 && openStorage)
		openStorage();
	if(actionId == 14 && openEditor)
		openEditor();
	if(actionId == 13 && openBook)
		openBook();
	// Without a pack view to show, the camera would be switched off over an empty room.
	if(actionId == 10 && !_objectsToActivePacks.empty())
	{
		ShowAll(_objectsToActivePacks, true);
		ShowAll(_objectsToDiactivePacks, false);
		gameObject().SetRotation(platform::Quat::Identity());
		// Disabling comes last and stops Update; ClosePacks switches the camera on again.
		SetEnabled(false);
	}
}

void CameraControl::ClosePacks()
{
	ShowAll(_objectsToActivePacks, false);
	ShowAll(_objectsToDiactivePacks, true);
	SetEnabled(true);
}

void CameraControl::CloseFromAchievements()
{
	Show(documentsObj, false);
	CloseGalleryWindow(gallery);
	Show(w1, true);
	Show(w2, false);
	// Leaves the documents' opening case as the current action, as action 3 does when it closes
	// them.
	actionId = 2;
	cameraBlock = false;
}

void CameraControl::CloseAchievements()
{
	Show(w2, false);
}

void CameraControl::UnlockCameraControll()
{
	actionId = 2;
	cameraBlock = false;
}

void CameraControl::DisableAnimator()
{
	if(auto* animator = GetComponent<platform::Animator>())
		animator->SetEnabled(false);
}

void CameraControl::CloseRoomScanning()
{
	Show(_clickArea, true);
	Show(_scannerButton, false);
	ShowAll(_anchors, true);
	Show(_scanner, false);
	if(answer)
		answer->isChanged = true;
	if(auto* animator = GetComponent<platform::Animator>())
	{
		animator->SetEnabled(true);
		animator->SetBool("inGame", true);
	}
	// Update can now leave its scanning branch, which comes before the lock and the other modes.
	IsScanning = false;
}
