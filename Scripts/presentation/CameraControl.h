#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "progression/GalleryCamera.h"

namespace platform {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class KeyFocus;
class Text;
}
class AnchorOutline;
class Card_Answer;
class GalleryController;
class GuidSystem;
class objectsDisabler;

// What the room camera asks of the shop scene's controller; set only in the shop scene. Each hook
// may be left empty.
struct ShopSceneLink
{
	// The crates are on show, the shop browser is open, the crate browser is open.
	std::function<bool()> IsOnCrates;
	std::function<bool()> IsShopBrowser;
	std::function<bool()> IsCrateBrowser;
	std::function<void()> ShowShop;
	std::function<void()> ShowCrates;
	std::function<void()> ShowShopBrowser;
	std::function<void()> HideShopBrowser;
	// Opens the crate browser on a crate.
	std::function<void(int crate)> ShowCrateBrowser;
	std::function<void()> HideCrateBrowser;
};

// The room camera: looks around the director's room between card turns and turns to the card table
// in the card view. Whatever usable object (an AnchorOutline) lies under the centre of the view is
// highlighted and named, and the action button runs its action.
class CameraControl : public platform::Component, public GalleryCamera
{
public:
	// --- Drag ---
	// Where the current drag began and where the finger is now (reference pixels).
	platform::Vec2 FirstPoint;
	platform::Vec2 SecondPoint;
	// Yaw and pitch the drag produces, and both at the start of the drag.
	float xAngle = 0.f;
	float yAngle = 0.f;
	float xAngleTemp = 0.f;
	float yAngleTemp = 0.f;
	// Pitch limits (degrees, positive looks down).
	float ymax = 35.f;
	float ymin = -35.f;
	// Offsets that re-base a drag onto the current orientation.
	float var1 = 0.f;
	float var2 = 0.f;
	float _backSpeed = 0.1f;
	bool _limit = false;
	bool _firstTouch = false;
	float rotationSpeed = 2.f;
	// Degrees per second the arrow keys turn the view.
	float keyYawSpeed = 90.f;
	float keyPitchSpeed = 60.f;

	// --- What the camera looks at ---
	// The object under the centre (or the card table in the card view); none when empty space.
	platform::GameObject* target = nullptr;
	// An object the camera must turn to, set from outside; none by default.
	platform::GameObject* _lookAtTarget = nullptr;
	// The reference point for distances to anchors.
	platform::GameObject* cameraCentre = nullptr;
	// An anchor lies under the centre.
	bool isLookOn = false;
	// The action and object of the anchor under the centre (0 when none).
	int actionId = 0;
	int _objectId = 0;

	// --- Modes ---
	// The card view is active; switched only by LoadMenu.
	bool startGame = false;
	// Held by another screen.
	bool _cameraLocked = false;
	bool cameraBlock = false;
	// Room scanning is on (the answer input's gesture sets it).
	static bool IsScanning;

	// --- Scene references ---
	platform::GameObject* cardsTransform = nullptr;
	platform::Animator* backAnim = nullptr;
	platform::Text* actionText = nullptr;
	platform::GameObject* storageButton = nullptr;
	platform::GameObject* objToActive = nullptr;
	platform::GameObject* coinRewardObj = nullptr;
	platform::GameObject* actionButton = nullptr;
	platform::GameObject* _clickArea = nullptr;
	platform::GameObject* documentsObj = nullptr;
	platform::GameObject* w1 = nullptr;
	platform::GameObject* w2 = nullptr;
	platform::GameObject* menuHeaderObj = nullptr;
	// The buttons of the room's screen, called by Tab or by Up once the view looks as high as it can.
	platform::KeyFocus* buttonKeys = nullptr;
	platform::GameObject* _scanner = nullptr;
	platform::GameObject* _scannerButton = nullptr;
	std::vector<platform::GameObject*> _objectsToActivePacks;
	std::vector<platform::GameObject*> _objectsToDiactivePacks;
	std::vector<platform::GameObject*> _anchors;
	GalleryController* gallery = nullptr;
	// Empty outside the shop scene.
	ShopSceneLink shopSceneController;
	// Opens the research screen (action 11); empty where the scene has none.
	std::function<void()> openResearch;
	// Opens the storage screen (action 12) and goes back to the book of directors (action 13); empty
	// where the scene has none.
	std::function<void()> openStorage;
	std::function<void()> openBook;
	// Using the door of the room leads into the shop (set in the game scene).
	std::function<void()> openShop;
	// Action 14: the room editor.
	std::function<void()> openEditor;
	GuidSystem* guide = nullptr;
	Card_Answer* answer = nullptr;
	objectsDisabler* disabler = nullptr;
	platform::AudioSource* audio = nullptr;
	std::string anchorSound;
	// The orthographic card camera.
	platform::Camera* gameCamera = nullptr;
	// The room camera itself (found on the same object when the scene starts).
	platform::Camera* _camera = nullptr;

	// --- Lifecycle ---
	void Awake() override;
	void Start() override;
	void Update() override;

	// --- Holding the camera ---
	void LockCamera() { _cameraLocked = true; }
	void UnlockCamera() { _cameraLocked = false; }
	void LockCameraWithTarget(platform::GameObject* newTarget);
	void SetLookAtTarget_Local(platform::GameObject* newTarget) { _lookAtTarget = newTarget; }
	// Sets the look target of the room camera on the scene object of that name, if there is one.
	static void SetLootAtTarget_Global(platform::GameObject* newTarget, std::string_view objectName);
	// Lets go of targets inside an object tree about to be destroyed (the room, when the cards come
	// back), so that the camera never turns to an object that is gone.
	void ForgetObjectsUnder(const platform::GameObject& root);

	// --- Actions ---
	void StartText(const std::string& key);
	void SetAnchor(AnchorOutline* anchor);
	void ActiveObject();
	void ActionById(int id);
	// Runs the current action; bound to the action button.
	void Action();
	void CloseRoomScanning();
	void ClosePacks();
	void CloseFromAchievements();
	void CloseAchievements() override;
	// The gallery closed.
	void UnlockCameraControll() override;
	void DisableAnimator();

	// --- View ---
	// Plays the backdrop's "Change" and sizes the card camera for the screen.
	void SwitchScene();
	// One frame's step of the zoom towards newFOV (60 for 0).
	void ChangeFOV(int newFOV);
	// A screen of the room (documents, gallery, research) holds the view, and its keys are the screen's.
	bool ScreenHoldsView() const;

	// The card camera's orthographic size for a screen of that width / height.
	static float CardCameraSize(float aspect);

	// Where the camera aims at an object: the middle of its box collider, else its position.
	static platform::Vec3 AimPoint(const platform::GameObject& object);

	// --- Angles ---
	// Above 180 becomes negative.
	static float FormatEuler(float angle);
	// Modulo 360, then as FormatEuler.
	static float WrapAngle(float angle);

	static void ResetForTests() { IsScanning = false; }

private:
	bool InShopScene() const;
	// The wrapped pitch and yaw of the camera now.
	float Pitch() const;
	float Yaw() const;
	// Spherical step of the rotation towards looking at the object.
	void TurnTowards(const platform::GameObject& object, float factor);
	void Drag();
	// The arrows turn the view as a drag does; Return or Space uses the object under the centre (true
	// when it did).
	bool Keys(float dt);
	// Re-bases the drag onto the current orientation.
	void IgnorePoints();
	void CentreProbe();
	void LookOnPull();
	void SetActionText(const std::string& key);
};
