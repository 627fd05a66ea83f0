#include <cmath>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Outline.h"
#include "platform/time/Time.h"
#include "presentation/CameraAcceleration.h"
#include "RoomWorld.h"

using platform::Vec2;
using platform::Vec3;

namespace {

class RoomCamera : public RoomWorld
{
};

constexpr Vec2 Middle{360.f, 640.f};

}  // namespace

TEST_F(RoomCamera, DragTurnsByTheShareOfTheScreenDragged)
{
	struct Case
	{
		const char* what;
		Vec2 by;
		float yaw;
		float pitch;
	};
	// A full width to the right is half a turn; a full height upwards tilts the view 90 degrees up.
	const std::vector<Case> cases = {
		{"a quarter width right", {180.f, 0.f}, 45.f, 0.f},
		{"half a width left", {-360.f, 0.f}, -90.f, 0.f},
		{"a fifth of the height up", {0.f, 256.f}, 0.f, -18.f},
		{"a fifth of the height down", {0.f, -256.f}, 0.f, 18.f},
		{"right and up at once", {72.f, 128.f}, 18.f, -9.f},
	};
	for(const Case& each : cases)
	{
		SCOPED_TRACE(each.what);
		Look(0.f, 0.f);
		driver.Drag(Middle, Middle + each.by);
		EXPECT_NEAR(Yaw(), each.yaw, 1e-2f);
		EXPECT_NEAR(Pitch(), each.pitch, 1e-2f);
	}
}

TEST_F(RoomCamera, SecondDragStartsFromWhereTheFirstLeftTheView)
{
	driver.Drag(Middle, Middle + Vec2{180.f, 0.f});
	driver.Drag(Middle, Middle + Vec2{180.f, 128.f});
	EXPECT_NEAR(Yaw(), 90.f, 1e-2f);
	EXPECT_NEAR(Pitch(), -9.f, 1e-2f);
}

TEST_F(RoomCamera, PitchPastTheLimitSpringsBackFasterEachFrameWhileHeld)
{
	driver.PointerDown(Middle);
	// Half the height down asks for 45 degrees, past the limit of 30.
	driver.PointerMove(Middle - Vec2{0.f, 640.f});
	ASSERT_NEAR(Pitch(), 45.f, 1e-2f);

	std::vector<float> steps;
	float last = Pitch();
	for(int frame = 0; frame < 4; ++frame)
	{
		driver.Frames(1);
		steps.push_back(last - Pitch());
		last = Pitch();
	}
	for(std::size_t i = 1; i < steps.size(); ++i)
		EXPECT_GT(steps[i], steps[i - 1]) << "frame " << i;

	driver.Frames(20);
	// Back inside the limit, aiming at five degrees within it, and no further while the finger rests.
	const float settled = Pitch();
	EXPECT_LT(settled, 30.f);
	EXPECT_GE(settled, 25.f - 1e-3f);
	EXPECT_FALSE(cam->_limit);
	driver.Frames(5);
	EXPECT_NEAR(Pitch(), settled, 1e-3f);

	// Dragging on from there is a normal drag again, from where the view is.
	driver.PointerMove(Middle - Vec2{0.f, 640.f} + Vec2{180.f, 0.f});
	EXPECT_NEAR(Yaw(), 45.f, 1e-2f);
	EXPECT_NEAR(Pitch(), settled, 1e-2f);
	driver.PointerUp(Middle);
}

TEST_F(RoomCamera, LiftingTheFingerStopsTheSpringBackWhereItIs)
{
	driver.PointerDown(Middle);
	driver.PointerMove(Middle + Vec2{0.f, 768.f});
	driver.Frames(2);
	const float held = Pitch();
	EXPECT_LT(held, -30.f);
	driver.PointerUp(Middle);
	driver.Frames(10);
	EXPECT_NEAR(Pitch(), held, 1e-3f);
}

TEST_F(RoomCamera, CentreProbeNamesWhatLiesUnderTheMiddleOfTheView)
{
	Text("Documents", "Documents folder");
	Text("Gallery", "Gallery");
	Anchor("Documents", {0.f, 0.f, 5.f}, 2, 7, "Documents", 40);
	Anchor("GalleryWall", {5.f, 0.f, 0.f}, 8, 0, "Gallery", 45);
	platform::GameObject* plain = scene().CreateObject("Plain");
	plain->SetPosition({-5.f, 0.f, 0.f});
	plain->AddComponent<platform::BoxCollider>();

	struct Case
	{
		const char* what;
		float yaw;
		std::string target;
		std::string text;
		int actionId;
		int objectId;
		bool button;
		bool lookOn;
	};
	const std::vector<Case> cases = {
		{"an anchor ahead", 0.f, "Documents", "Documents folder", 2, 7, true, true},
		{"an anchor to the right", 90.f, "GalleryWall", "Gallery", 8, 0, true, true},
		{"empty space", 180.f, "", "Choose an object", 0, 0, false, false},
		// Something without an anchor becomes the target and changes nothing else.
		{"a plain object", -90.f, "Plain", "", 0, 0, true, false},
	};
	for(const Case& each : cases)
	{
		SCOPED_TRACE(each.what);
		cam->actionText->text.clear();
		cam->actionButton->SetActive(true);
		cam->actionId = 0;
		cam->_objectId = 0;
		cam->isLookOn = false;
		Look(0.f, each.yaw);
		driver.Frames(1);
		EXPECT_EQ(cam->target ? cam->target->Name() : std::string(), each.target);
		EXPECT_EQ(cam->actionText->text, each.text);
		EXPECT_EQ(cam->actionId, each.actionId);
		EXPECT_EQ(cam->_objectId, each.objectId);
		EXPECT_EQ(cam->actionButton->ActiveSelf(), each.button);
		EXPECT_EQ(cam->isLookOn, each.lookOn);
	}
}

TEST_F(RoomCamera, AnchorSoundMarksComingOntoAnAnchorAndTheHighlightFollowsTheTarget)
{
	AnchorOutline* left = Anchor("Left", {-0.6f, 0.f, 5.f}, 2, 0, "Documents");
	AnchorOutline* right = Anchor("Right", {0.6f, 0.f, 5.f}, 8, 0, "Gallery");
	auto* outline = left->gameObject().AddComponent<platform::Outline>();
	left->outlines.push_back(outline);
	platform::GameObject* extra = scene().CreateObject("LeftButton");
	left->objectsToActive.push_back(extra);
	cam->rotationSpeed = 0.f;  // no pull: the view stays where the test puts it

	auto lookAt = [&](Vec3 point) {
		cam->gameObject().SetRotation(platform::Quat::LookRotation(point - cam->gameObject().Position()));
		driver.Frames(2);
	};
	lookAt({-0.6f, 0.f, 5.f});
	EXPECT_EQ(cam->audio->PlayCount(), 1);
	EXPECT_TRUE(outline->highlighted);
	EXPECT_TRUE(extra->ActiveSelf());

	// Straight from one anchor onto the next: no second sound, and the first one's highlight goes.
	lookAt({0.6f, 0.f, 5.f});
	EXPECT_EQ(cam->audio->PlayCount(), 1);
	EXPECT_EQ(cam->target, &right->gameObject());
	EXPECT_FALSE(outline->highlighted);
	EXPECT_FALSE(extra->ActiveSelf());

	// Over empty space and back: the sound again.
	lookAt({0.f, 0.f, -5.f});
	lookAt({-0.6f, 0.f, 5.f});
	EXPECT_EQ(cam->audio->PlayCount(), 2);
	EXPECT_TRUE(outline->highlighted);
}

TEST_F(RoomCamera, LookOnPullDrawsTheViewToTheAnchorNearOnesHarder)
{
	struct Case
	{
		float distance;
		float remaining;
	};
	std::vector<Case> cases = {{3.f, 0.f}, {12.f, 0.f}};
	for(Case& each : cases)
	{
		platform::SceneTestReset();
		SetUp();
		// A wide anchor a few degrees to the right of the view, at that distance.
		const Vec3 centre{each.distance * std::tan(5.f * platform::Mathf::Deg2Rad), 0.f, each.distance};
		Anchor("Anchor", centre, 2, 0, "Documents", 60, each.distance * 0.5f);
		driver.Frames(30);
		const Vec3 forward = cam->gameObject().Forward();
		const Vec3 towards = (centre - cam->gameObject().Position()).Normalized();
		each.remaining = std::acos(std::fmin(1.f, Vec3::Dot(forward, towards))) * platform::Mathf::Rad2Deg;
		EXPECT_LT(each.remaining, 5.f) << "at " << each.distance;
	}
	EXPECT_LT(cases[0].remaining, cases[1].remaining);
}

TEST_F(RoomCamera, ModesChooseWhatTheCameraDoesEachFrame)
{
	platform::GameObject* cards = scene().CreateObject("CardsPoint");
	cards->SetPosition({0.f, -2.f, 4.f});
	platform::GameObject* door = scene().CreateObject("DoorPoint");
	door->SetPosition({0.f, 0.f, -6.f});
	cam->cardsTransform = cards;
	cam->documentsObj = scene().CreateObject("DocumentsView");
	cam->documentsObj->SetActive(false);
	const Vec3 toCards = (cards->Position()).Normalized();
	const Vec3 toDoor = (door->Position()).Normalized();
	auto facing = [&](Vec3 direction) { return Vec3::Dot(cam->gameObject().Forward(), direction); };

	// Card view: turns to the card table, hides the room's header.
	cam->startGame = true;
	driver.Frames(200);
	EXPECT_GT(facing(toCards), 0.999f);
	EXPECT_FALSE(cam->menuHeaderObj->ActiveSelf());
	EXPECT_EQ(cam->target, cards);

	// Room view with a target set from outside, by the camera's object name.
	cam->startGame = false;
	camera->fieldOfView = 60.f;
	CameraControl::SetLootAtTarget_Global(door, "CameraCabinete");
	CameraControl::SetLootAtTarget_Global(cards, "NoSuchObject");
	EXPECT_EQ(cam->_lookAtTarget, door);
	driver.Frames(200);
	EXPECT_GT(facing(toDoor), 0.999f);
	EXPECT_NEAR(camera->fieldOfView, 50.f, 0.5f);

	// Documents open: a drag does nothing.
	cam->SetLookAtTarget_Local(nullptr);
	cam->documentsObj->SetActive(true);
	const Vec3 before = cam->gameObject().Forward();
	driver.Drag(Middle, Middle + Vec2{200.f, 0.f});
	EXPECT_GT(Vec3::Dot(cam->gameObject().Forward(), before), 0.9999f);

	// Locked with a target: turns to it even in the room view, documents or not.
	cam->LockCameraWithTarget(cards);
	driver.Frames(200);
	EXPECT_GT(facing(toCards), 0.999f);
	cam->UnlockCamera();
	cam->documentsObj->SetActive(false);

	// Free look shows the header, except in the space view.
	cam->menuHeaderObj->SetActive(false);
	BlinkSystem::IsSpace = true;
	driver.Frames(1);
	EXPECT_FALSE(cam->menuHeaderObj->ActiveSelf());
	BlinkSystem::IsSpace = false;
	driver.Frames(1);
	EXPECT_TRUE(cam->menuHeaderObj->ActiveSelf());
}

TEST_F(RoomCamera, ScanningOnlyDragsAndClosingItHandsBackToTheCards)
{
	Anchor("Documents", {0.f, 0.f, 5.f}, 2, 0, "Documents");
	cam->_clickArea = scene().CreateObject("ClickArea");
	cam->_scanner = scene().CreateObject("Scanner");
	cam->_scannerButton = scene().CreateObject("ScannerButton");
	cam->_anchors = {scene().CreateObject("Anchors")};
	cam->_clickArea->SetActive(false);
	cam->_anchors[0]->SetActive(false);
	auto* animator = cam->gameObject().AddComponent<platform::Animator>();
	animator->SetEnabled(false);

	// A small drag that stays on the anchor: it turns the view, but nothing is probed.
	CameraControl::IsScanning = true;
	driver.Drag(Middle, Middle + Vec2{16.f, 0.f});
	EXPECT_NEAR(Yaw(), 4.f, 1e-2f);
	EXPECT_EQ(cam->actionId, 0);
	EXPECT_EQ(cam->target, nullptr);

	cam->CloseRoomScanning();
	EXPECT_FALSE(CameraControl::IsScanning);
	EXPECT_TRUE(cam->_clickArea->ActiveSelf());
	EXPECT_TRUE(cam->_anchors[0]->ActiveSelf());
	EXPECT_FALSE(cam->_scanner->ActiveSelf());
	EXPECT_FALSE(cam->_scannerButton->ActiveSelf());
	EXPECT_TRUE(animator->IsEnabled());
	EXPECT_TRUE(animator->GetBool("inGame"));
}

TEST_F(RoomCamera, ZoomMovesTenDegreesASecondAndStopsAtItsGoal)
{
	struct Case
	{
		const char* what;
		float from;
		int goal;
		float frame;
		float expected;
	};
	const std::vector<Case> cases = {
		{"towards a narrower view", 60.f, 40, 0.1f, 59.f},
		{"towards a wider view", 40.f, 50, 0.1f, 41.f},
		{"0 means 60", 40.f, 0, 0.1f, 41.f},
		{"0 at 60 stays", 60.f, 0, 0.1f, 60.f},
		{"within half a degree stays", 60.4f, 60, 0.1f, 60.4f},
		{"a long frame does not overshoot", 59.f, 60, 0.25f, 60.f},
	};
	for(const Case& each : cases)
	{
		SCOPED_TRACE(each.what);
		camera->fieldOfView = each.from;
		platform::Time::BeginFrame(each.frame);
		cam->ChangeFOV(each.goal);
		EXPECT_NEAR(camera->fieldOfView, each.expected, 1e-4f);
	}
}

TEST_F(RoomCamera, CardCameraIsSizedByTheScreensShape)
{
	struct Case
	{
		float aspect;
		float size;
	};
	for(const Case& each : std::vector<Case>{{0.75f, 6.2f}, {0.6f, 6.2f}, {0.5625f, 5.4f}, {0.5f, 5.4f},
			{0.49f, 6.f}, {0.45f, 6.f}})
		EXPECT_FLOAT_EQ(CameraControl::CardCameraSize(each.aspect), each.size) << "aspect " << each.aspect;

	cam->gameCamera = scene().CreateObject("CardCamera")->AddComponent<platform::Camera>();
	cam->backAnim = scene().CreateObject("Back")->AddComponent<platform::Animator>();
	platform::Device::SetScreenSize(1080, 2400);
	cam->SwitchScene();
	platform::Device::SetScreenSize(720, 1280);
	EXPECT_FLOAT_EQ(cam->gameCamera->orthographicSize, 6.f);
	EXPECT_TRUE(cam->backAnim->IsTriggerSet("Change"));
}

TEST_F(RoomCamera, AnglesWrapIntoPlusMinus180)
{
	struct Case
	{
		float angle;
		float format;
		float wrap;
	};
	for(const Case& each : std::vector<Case>{{10.f, 10.f, 10.f}, {180.f, 180.f, 180.f}, {181.f, -179.f, -179.f},
			{350.f, -10.f, -10.f}, {370.f, 10.f, 10.f}, {730.f, 370.f, 10.f}})
	{
		EXPECT_FLOAT_EQ(CameraControl::FormatEuler(each.angle), each.format) << each.angle;
		EXPECT_FLOAT_EQ(CameraControl::WrapAngle(each.angle), each.wrap) << each.angle;
	}
}

TEST_F(RoomCamera, TiltFollowsTheSidewaysAcceleration)
{
	struct Case
	{
		float sideways;
		float pitch;
	};
	// Beyond one g a shaken phone would have no arcsine; it stays at the quarter turn.
	for(const Case& each : std::vector<Case>{{0.f, 0.f}, {0.5f, 30.f}, {-1.f, -90.f}, {1.7f, 90.f}, {-3.f, -90.f},
			{std::nanf(""), 0.f}})
		EXPECT_NEAR(CameraAcceleration::PitchFor(each.sideways), each.pitch, 1e-3f) << each.sideways;

	platform::GameObject* tilted = scene().CreateObject("Tilted");
	tilted->SetEulerAngles({0.f, 40.f, 10.f});
	tilted->AddComponent<CameraAcceleration>();
	// Held upright (as on the desktop): no tilt, and yaw and roll go.
	driver.Frames(3);
	EXPECT_NEAR(tilted->Forward().z, 1.f, 1e-4f);
	driver.SetAcceleration({0.5f, -0.8f, 0.f});
	driver.Frames(3);
	EXPECT_NEAR(CameraControl::FormatEuler(tilted->EulerAngles().x), 30.f, 1e-2f);
}
