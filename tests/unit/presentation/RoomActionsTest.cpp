/*
 * Runs the room camera's actions by number and checks what they show, hide, lock or call.
 * OpenShopScene fills the camera's shop link with functions that log the call and keep flags, so a
 * later action sees the state an earlier one left; with the link empty the camera counts as being
 * in the room. ActionById runs a given number, while Action runs the one held in actionId, which a
 * frame may rewrite from what the camera looks at.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Animator.h"
#include "progression/objectsDisabler.h"
#include "turn/Card_Answer.h"
#include "RoomWorld.h"

namespace {

// The room camera with everything its actions show and hide, and a shop scene's controller that
// records what it is asked.
class RoomActions : public RoomWorld
{
protected:
	// The base comes first, as it provides the scene and the cam used below. Objects start in the
	// state opposite to the one the opening actions leave, so a check can't pass on an action that
	// did nothing.
	void SetUp() override
	{
		RoomWorld::SetUp();
		auto object = [this](const char* name, bool shown) {
			platform::GameObject* made = scene().CreateObject(name);
			made->SetActive(shown);
			return made;
		};
		cam->storageButton = object("StorageButton", true);
		cam->documentsObj = object("DocumentsView", false);
		cam->w1 = object("W1", false);
		cam->w2 = object("W2", true);
		cam->coinRewardObj = object("CoinReward", false);
		cam->_objectsToActivePacks = {object("Packs", false)};
		cam->_objectsToDiactivePacks = {object("RoomUi", true)};
		cam->disabler = scene().CreateObject("Disabler")->AddComponent<objectsDisabler>();
		furniture = object("Furniture", true);
		cam->disabler->objectsToChange = {furniture};
		animator = cam->gameObject().AddComponent<platform::Animator>();
		animator->SetEnabled(false);
	}

	// The queries read the flags when called and are not logged; the show and hide calls change
	// them, so ShowCrates makes the next IsOnCrates true.
	void OpenShopScene()
	{
		ShopSceneLink& shop = cam->shopSceneController;
		shop.IsOnCrates = [this] { return onCrates; };
		shop.IsShopBrowser = [this] { return shopBrowser; };
		shop.IsCrateBrowser = [this] { return crateBrowser; };
		shop.ShowShop = [this] { calls.push_back("show shop"); onCrates = false; };
		shop.ShowCrates = [this] { calls.push_back("show crates"); onCrates = true; };
		shop.ShowShopBrowser = [this] { calls.push_back("open shop browser"); shopBrowser = true; };
		shop.HideShopBrowser = [this] { calls.push_back("close shop browser"); shopBrowser = false; };
		shop.ShowCrateBrowser = [this](int crate) {
			calls.push_back("open crate " + std::to_string(crate));
			crateBrowser = true;
		};
		shop.HideCrateBrowser = [this] { calls.push_back("close crate browser"); crateBrowser = false; };
	}

	platform::GameObject* furniture = nullptr;
	platform::Animator* animator = nullptr;
	bool onCrates = false;
	bool shopBrowser = false;
	bool crateBrowser = false;
	std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(RoomActions, ActionOneStartsTheCardGame)
{
	// Starts at 1 so that the 0 is seen to be written; the -1 default below would show up a
	// missing key.
	platform::Prefs::SetInt("firstStart1", 1);
	auto* answer = scene().CreateObject("Answer")->AddComponent<Card_Answer>();
	cam->answer = answer;
	cam->ActionById(1);
	EXPECT_EQ(platform::Prefs::GetInt("firstStart1", -1), 0);
	EXPECT_FALSE(cam->storageButton->ActiveSelf());
	EXPECT_TRUE(answer->isChanged);
	EXPECT_TRUE(animator->IsEnabled());
	EXPECT_TRUE(animator->GetBool("inGame"));
}

TEST_F(RoomActions, DocumentsOpenAndTheNextPressClosesThem)
{
	cam->ActionById(2);
	EXPECT_EQ(cam->actionId, 3);
	EXPECT_TRUE(cam->documentsObj->ActiveSelf());
	EXPECT_FALSE(furniture->ActiveSelf());
	EXPECT_TRUE(cam->w1->ActiveSelf());
	EXPECT_FALSE(cam->w2->ActiveSelf());
	// While the documents are open the camera leaves actionId alone, so the button closes them.
	driver.Frames(2);
	// Runs action 3, set by opening; closing puts 2 back. W1 stays shown, as closing does not hide
	// it again.
	cam->Action();
	EXPECT_EQ(cam->actionId, 2);
	EXPECT_FALSE(cam->documentsObj->ActiveSelf());
	EXPECT_TRUE(furniture->ActiveSelf());
	EXPECT_TRUE(cam->w1->ActiveSelf());
	// The same goes when closing from the achievements page.
	cam->ActionById(2);
	cam->cameraBlock = true;
	cam->CloseFromAchievements();
	EXPECT_EQ(cam->actionId, 2);
	EXPECT_FALSE(cam->cameraBlock);
	EXPECT_FALSE(cam->documentsObj->ActiveSelf());
}

TEST_F(RoomActions, GalleryWithoutItsWindowLeavesTheCameraFree)
{
	// The gallery has no window of its own yet: nothing opens, so nothing may hold the view.
	cam->ActionById(8);
	EXPECT_FALSE(cam->cameraBlock);
	const platform::Vec3 before = cam->gameObject().Forward();
	// 200 of 720 pixels turn the view 50 degrees, for a dot product of about 0.64; a held camera
	// would stay near 1.
	driver.Drag({360.f, 640.f}, {560.f, 640.f});
	EXPECT_LT(platform::Vec3::Dot(cam->gameObject().Forward(), before), 0.99f);
	cam->cameraBlock = true;
	cam->UnlockCameraControll();
	EXPECT_FALSE(cam->cameraBlock);
	// Unlocking leaves action 2, the one that opens the documents.
	EXPECT_EQ(cam->actionId, 2);
}

TEST_F(RoomActions, PackViewSwitchesTheCameraOffAndBack)
{
	// Turned away first: at pitch 10 and yaw 50 forward z is about 0.63, so the 1 below shows that
	// the pack view straightens the camera.
	Look(10.f, 50.f);
	cam->ActionById(10);
	EXPECT_TRUE(cam->_objectsToActivePacks[0]->ActiveSelf());
	EXPECT_FALSE(cam->_objectsToDiactivePacks[0]->ActiveSelf());
	EXPECT_FALSE(cam->IsEnabled());
	EXPECT_NEAR(cam->gameObject().Forward().z, 1.f, 1e-5f);
	cam->ClosePacks();
	EXPECT_FALSE(cam->_objectsToActivePacks[0]->ActiveSelf());
	EXPECT_TRUE(cam->_objectsToDiactivePacks[0]->ActiveSelf());
	EXPECT_TRUE(cam->IsEnabled());
}

TEST_F(RoomActions, EmptySpaceLeavesOnlyTheShopCaseToRun)
{
	struct Case
	{
		const char* what;
		bool shopScene;
		bool crates;
		Calls calls;
		bool coinReward;
	};
	// Only the crates row runs anything: action 0 there closes the crate browser, goes back to the
	// shop and shows the coin reward.
	const std::vector<Case> cases = {
		{"in the room", false, false, {}, false},
		{"in the shop, before the crates", true, false, {}, false},
		{"in the shop, at the crates", true, true, {"close crate browser", "show shop"}, true},
	};
	for(const Case& each : cases)
	{
		SCOPED_TRACE(each.what);
		calls.clear();
		cam->coinRewardObj->SetActive(false);
		cam->shopSceneController = {};
		if(each.shopScene)
			OpenShopScene();
		onCrates = each.crates;
		// Looking at nothing resets the action to 0.
		cam->actionId = 2;
		driver.Frames(1);
		ASSERT_EQ(cam->actionId, 0);
		// Locked here so that the check below sees the action release it.
		if(each.crates)
			cam->LockCamera();
		cam->Action();
		EXPECT_EQ(calls, each.calls);
		EXPECT_EQ(cam->coinRewardObj->ActiveSelf(), each.coinReward);
		EXPECT_EQ(cam->_cameraLocked, false);
		EXPECT_FALSE(cam->documentsObj->ActiveSelf());
	}
}

TEST_F(RoomActions, UsingTheRoomsDoorLeadsIntoTheShopAndNothingElseDoes)
{
	int opened = 0;
	cam->openShop = [&opened] { ++opened; };
	platform::GameObject* door = scene().CreateObject("Door");
	platform::GameObject* desk = scene().CreateObject("Desk");
	cam->actionId = 0;
	// Set by hand with no frame stepped, since the probe would replace the target with what lies
	// in view. Desk and door are both tried with action 0, so the target alone decides.
	cam->target = desk;
	cam->Action();
	EXPECT_EQ(opened, 0) << "another object with action 0";
	cam->target = door;
	cam->Action();
	EXPECT_EQ(opened, 1);
	// In the shop scene the door's action is the shop's own.
	OpenShopScene();
	cam->Action();
	EXPECT_EQ(opened, 1);
}

TEST_F(RoomActions, ShopActionsDriveTheShopAndTheCrates)
{
	OpenShopScene();
	struct Step
	{
		int actionId;
		int objectId;
		Calls calls;
		bool locked;
	};
	// The rows build on each other: 4 and 7 toggle, locking the camera on opening and freeing it
	// on closing, and 7 works only between 5, which shows the crates, and 6, which leaves them.
	const std::vector<Step> steps = {
		{4, 0, {"open shop browser"}, true},
		{4, 0, {"close shop browser"}, false},
		// Crate browsing needs the crates on show.
		{7, 3, {}, false},
		{5, 0, {"show crates"}, false},
		{7, 3, {"open crate 3"}, true},
		{7, 3, {"close crate browser"}, false},
		{6, 0, {"show shop"}, false},
	};
	for(std::size_t i = 0; i < steps.size(); ++i)
	{
		SCOPED_TRACE("step " + std::to_string(i));
		calls.clear();
		// Action 7 takes the crate number from here, so it has to be set first.
		cam->_objectId = steps[i].objectId;
		cam->ActionById(steps[i].actionId);
		EXPECT_EQ(calls, steps[i].calls);
		EXPECT_EQ(cam->_cameraLocked, steps[i].locked);
	}
	// Outside the shop scene the shop's actions do nothing.
	cam->shopSceneController = {};
	calls.clear();
	for(int id : {4, 5, 6, 7})
		cam->ActionById(id);
	EXPECT_TRUE(calls.empty());
	EXPECT_FALSE(cam->_cameraLocked);
}
