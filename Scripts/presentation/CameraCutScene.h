#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class Camera;
}

class CutSceneAnchor;
class Dialogues_CutScene;
class LineRendererSettings;

// The first-person camera of the intro: the player looks around with one finger, answers by looking
// at one of two anchors and pressing the action button; animation events point it at fixed targets.
class CameraCutScene : public platform::Component
{
public:
	// --- Free look ---
	// The action of the anchor under the centre: 1 left answer, 2 right answer, 0 none.
	int actionId = 0;
	platform::Vec2 FirstPoint;
	platform::Vec2 SecondPoint;
	float xAngle = 0.f;
	float yAngle = 0.f;
	float xAngleTemp = 0.f;
	float yAngleTemp = 0.f;
	// Pitch limits in degrees.
	float ymax = 40.f;
	float ymin = -40.f;
	platform::GameObject* target = nullptr;
	platform::GameObject* _lookAtTarget = nullptr;
	platform::GameObject* cameraCentre = nullptr;
	bool isLookOn = false;
	float rotationSpeed = 2.f;
	bool _cameraLocked = false;
	bool cameraBlock = false;
	platform::Camera* _camera = nullptr;
	float var1 = 0.f;
	float var2 = 0.f;
	float _backSpeed = 0.1f;
	bool _limit = false;
	bool _firstTouch = false;

	// --- The intro's own ---
	LineRendererSettings* _line = nullptr;
	Dialogues_CutScene* _dialogues = nullptr;
	platform::GameObject* paper = nullptr;
	platform::GameObject* wall = nullptr;


	void Start() override;
	void Update() override;

	// Holding the camera.
	void LockCamera() { _cameraLocked = true; }
	void UnlockCamera() { _cameraLocked = false; }
	void LockCameraWithTarget(platform::GameObject* t);
	void StartLookAtTarget(platform::GameObject* t) { LockCameraWithTarget(t); }
	void StartLookAtPaper() { LockCameraWithTarget(paper); }
	void StartLookAtWall() { LockCameraWithTarget(wall); }
	void StopLookAt();
	void SetLookAtTarget_Local(platform::GameObject* t) { _lookAtTarget = t; }
	// The room camera found under objectName turns to t.
	static void SetLootAtTarget_Global(platform::GameObject* t, const std::string& objectName);
	void SetAnchor(CutSceneAnchor* anchor);

	// The camera's animator.
	void DisableAnimator();
	void StartPaperAnim();
	void StopPaperAnim();

	// One frame's zoom step towards newFOV (60 for 0).
	void ChangeFOV(int newFOV);
	static float WrapAngle(float angle);
	static float FormatEuler(float angle);
	// Re-base the drag on the current orientation.
	void IgnorePoints();
	// The action button: answer with the anchor under the centre.
	void Action();

private:
	void TurnTowards(const platform::GameObject& to, float factor);
	void Drag();
	void CentreProbe();
};
