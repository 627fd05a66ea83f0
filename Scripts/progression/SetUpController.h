#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Physics.h"

namespace platform {
class Animator;
class AudioSource;
class Camera;
class GameObject;
}
class BrowserLibrary;
class ItemsBrowser;
class NewIcons;
class CustomizationGuideControll;

// The room editor's state machine and pointer input: pick a placed piece, drop a new one on a surface
// it accepts, drag it, turn it, and confirm or remove it. The layout is written once per confirmed
// change, when the editor comes back to the overview.
class SetUpController : public platform::Component
{
public:
	// The states (EditStatus).
	static constexpr int Dropped = -10;
	static constexpr int Browser = -2;
	static constexpr int Overview = -1;
	static constexpr int Pick = 0;
	static constexpr int Tools = 1;
	static constexpr int Move = 2;
	static constexpr int Rotate = 3;

	static int EditStatus;

	BrowserLibrary* lib = nullptr;
	platform::GameObject* _spawnedObject = nullptr;
	int _numberInArray = 0;
	int _spawnObjectId = 0;
	bool _edited = false;
	bool _mousePressed = false;
	int _timer = 0;

	platform::GameObject* spawnTools = nullptr;
	platform::GameObject* browserButton = nullptr;
	platform::GameObject* browser = nullptr;
	platform::GameObject* back1 = nullptr;
	platform::GameObject* back2 = nullptr;
	std::vector<platform::GameObject*> buttonsBack;
	platform::GameObject* roomMenu = nullptr;
	platform::GameObject* menu = nullptr;
	platform::GameObject* closeObj = nullptr;
	platform::GameObject* showInfoObj = nullptr;
	std::array<platform::GameObject*, 4> walls{};
	platform::GameObject* roof = nullptr;
	platform::GameObject* cameraTransform = nullptr;
	platform::Camera* editorCamera = nullptr;
	platform::Animator* blackAnim = nullptr;
	ItemsBrowser* itemBrowser = nullptr;
	CustomizationGuideControll* guide = nullptr;
	NewIcons* icons = nullptr;
	const char* buildClip = "fx/steps";
	platform::AudioSource* source = nullptr;

	// Buttons and rows call these.
	void SetStatus(int status);
	void BottomButton();
	void Action();
	void StartRoomScene();
	void RemoveObject();
	void SetObject(int id) { _spawnObjectId = id; }
	// A new piece of _spawnObjectId at a world point, unturned or with a wall's turn.
	void SpawnObject(platform::Vec3 point);
	void SpawnObject(platform::Vec3 point, platform::GameObject* wall);
	void GuideEditBox();
	// Hides the walls that face the camera, and the roof when it looks from above.
	void CheckWalls();
	void GetHitObject() {}

	// Which walls CheckWalls shows for a yaw (degrees, 0 to 360); false for a yaw on a bound, where they
	// stay as they are.
	static bool WallsForYaw(float yaw, std::array<bool, 4>& shown);

	void Start() override;
	void Update() override;

	// The layer that keeps placed pieces out of pointer rays.
	static int IgnoreRaycastLayer();

private:
	void Select(int slot);
	void SetPiecesHitByRays(bool hit);
	void DeselectOutline();
	void SetGuideLine(bool shown, platform::Vec3 to = {});
	bool CastPointer(platform::Vec2 screen, platform::RaycastHit& hit) const;
	void DragTo(const platform::RaycastHit& hit);
	void TurnTowards(platform::Vec3 point);
	// The keys: the same steps as the pointer, for a player without one.
	void Keys();
	void NudgeSelected(platform::Vec2 step);
};
