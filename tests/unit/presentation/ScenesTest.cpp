#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Driver.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/ActionsOnStart.h"
#include "presentation/ActiveChange.h"
#include "presentation/CameraControl.h"
#include "presentation/LoadMenu.h"
#include "presentation/ObjectDestroy.h"
#include "presentation/RandomImage.h"
#include "presentation/SceneMap.h"
#include "presentation/SelfDestroy.h"
#include "presentation/SelfDistruct.h"
#include "presentation/StartDoorAnim.h"
#include "presentation/StartScene.h"
#include "presentation/scenes/SceneTransitions.h"
#include "presentation/scenes/Scenes.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Text.h"
#include "progression/GuidSystem.h"

using platform::GameObject;
using platform::Prefs;
using platform::Scene;
using platform::SceneManager;

namespace {

// Stand-ins for every scene of the map, and one scene the test builds itself.
class ScenesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		for(const auto& entry : SceneMap::Scenes)
			SceneManager::Register(std::string(entry.name), entry.buildIndex, [](Scene&) {});
	}
	void TearDown() override
	{
		platform::SceneTestReset();
	}

	// Loads a scene whose contents the test builds.
	void Open(std::function<void(Scene&)> build)
	{
		// Tests call Open repeatedly under this one name, so they count on the latest builder
		// taking the place of the earlier one. The index -1 keeps the scene outside the map, whose
		// lookup gives -1 for an unknown name.
		SceneManager::Register("TestScene", -1, std::move(build));
		SceneManager::LoadScene("TestScene");
		// Built at the end of one frame, started in the next.
		driver.Frames(2);
	}
	Scene& Active() { return SceneManager::ActiveScene(); }

	platform::Driver driver;
};

// The game scene's two views: the card table and a room built from a template.
struct Views {
	// These pointers are null until Build has run, and they refer to objects of the scene passed
	// to it.
	LoadMenu* menu = nullptr;
	CameraControl* cam = nullptr;
	platform::Animator* camAnimator = nullptr;
	GameObject* cardSpace = nullptr;
	GameObject* gameCanvas = nullptr;
	GameObject* roomMenu = nullptr;
	GameObject* spawn = nullptr;
	GameObject* thirdGuide = nullptr;

	void Build(Scene& scene, bool wallsShownInTemplate)
	{
		GameObject* camera = scene.CreateObject("CameraCabinete");
		// The scene starts in the card view: the room camera is off, startGame is true and the
		// room menu is hidden. RoomView and CardView test for these same states.
		camera->AddComponent<platform::Camera>()->SetEnabled(false);
		camAnimator = camera->AddComponent<platform::Animator>();
		cam = camera->AddComponent<CameraControl>();
		cam->startGame = true;
		cardSpace = scene.CreateObject("CardSpace");
		gameCanvas = scene.CreateObject("GameCanvas");
		roomMenu = scene.CreateObject("RoomMenu");
		roomMenu->SetActive(false);
		spawn = scene.CreateObject("RoomSpawn");
		spawn->SetPosition({3, 0, 2});
		auto* guide = scene.CreateObject("Guide")->AddComponent<GuidSystem>();
		// Three hidden overlays are needed because the tests watch the last one, at index 2, to
		// learn whether the way back to the cards checked the guide.
		for(int i = 0; i < 3; ++i)
		{
			GameObject* overlay = scene.CreateObject("Guide" + std::to_string(i));
			overlay->SetActive(false);
			guide->guides.push_back({100 + i, overlay});
		}
		thirdGuide = guide->guides[2].guideObj;
		menu = scene.CreateObject("LoadMenu")->AddComponent<LoadMenu>();
		menu->cam = cam;
		menu->cardSpace = cardSpace;
		menu->gameCanvas = gameCanvas;
		menu->roomMenuObj = roomMenu;
		menu->spawnObject = spawn;
		menu->guide = guide;
		menu->spawnRoomPrefab = [wallsShownInTemplate](Scene& s, GameObject* parent) {
			GameObject* room = s.CreateObject("Room", parent);
			// The template is deliberately off its place and twice its size, so the test can see
			// that LoadMenu resets both after creating the room.
			room->SetLocalPosition({9, 9, 9});
			room->SetLocalScale({2, 2, 2});
			// Walls must be created before the desk, since the test expects LoadMenu to find it as
			// the first child.
			GameObject* walls = s.CreateObject("Walls", room);
			walls->SetActive(wallsShownInTemplate);
			s.CreateObject("Desk", room);
			return room;
		};
	}

	// The whole set of switches has to agree, so a change that turns over only some of them counts
	// as neither view.
	bool RoomView() const
	{
		return !cam->startGame && !cardSpace->ActiveSelf() && !gameCanvas->ActiveSelf() && roomMenu->ActiveSelf()
			&& cam->GetComponent<platform::Camera>()->IsEnabled();
	}
	// Beyond the reverse of the room view, this needs roomObj to be null, so a leftover pointer to
	// the old room fails it.
	bool CardView() const
	{
		return cam->startGame && cardSpace->ActiveSelf() && gameCanvas->ActiveSelf() && !roomMenu->ActiveSelf()
			&& !cam->GetComponent<platform::Camera>()->IsEnabled() && menu->roomObj == nullptr;
	}
};

}  // namespace

TEST_F(ScenesTest, LoadMenuSwitchesBetweenTheCardsAndAFreshRoom)
{
	Views views;
	Open([&](Scene& scene) { views.Build(scene, false); });
	// Set beforehand so that finding it false later proves the switch cleared it.
	views.camAnimator->SetBool("inGame", true);

	views.menu->SwitchScene();
	ASSERT_TRUE(views.RoomView());
	GameObject* room = views.menu->roomObj;
	ASSERT_NE(room, nullptr);
	EXPECT_EQ(room->Parent(), views.spawn);
	// The spawn point lies at x = 3 and the template at a local x of 9, so a room left unmoved
	// would be found at 12.
	EXPECT_FLOAT_EQ(room->Position().x, 3.0f) << "placed at the spawn point";
	EXPECT_FLOAT_EQ(room->LocalScale().x, 1.0f);
	EXPECT_EQ(LoadMenu::Walls, room->Child(0));
	// The template was built with its walls hidden here, so LoadMenu must have shown them.
	EXPECT_TRUE(LoadMenu::Walls->ActiveSelf()) << "the walls are shown on the way in";
	EXPECT_TRUE(views.camAnimator->IsTriggerSet("onRoom"));
	EXPECT_FALSE(views.camAnimator->GetBool("inGame"));
	EXPECT_FALSE(views.thirdGuide->ActiveSelf());

	views.menu->SwitchScene();
	EXPECT_TRUE(views.CardView());
	// The old room is examined before the next frame runs; from then on this pointer is not used
	// again.
	EXPECT_TRUE(room->IsDestroyed());
	EXPECT_EQ(LoadMenu::Walls, nullptr) << "the walls went with the room";
	EXPECT_TRUE(views.thirdGuide->ActiveSelf()) << "back at the cards, the third guide is checked";
	driver.Frames(1);

	// Every visit builds the room anew.
	views.menu->SwitchScene();
	EXPECT_TRUE(views.RoomView());
	EXPECT_NE(views.menu->roomObj, nullptr);
	EXPECT_FALSE(views.menu->roomObj->IsDestroyed());
}

TEST_F(ScenesTest, TheMinigamesWayIntoTheRoomNeverShowsTheWalls)
{
	struct Case {
		bool fast;
		bool disableWalls;
		bool wallsInTemplate;
		bool wallsShown;
		const char* trigger;
	};
	// Without DisableWalls the slow way shows walls even if the template hides them, while the
	// fast way leaves them as the template has them. With DisableWalls they end up hidden on both
	// ways, even from a template that shows them.
	const Case cases[] = {
		{false, false, false, true, "onRoom"},
		{false, true, true, false, "onRoom"},
		{true, false, false, false, "FastExit"},
		{true, false, true, true, "FastExit"},
		{true, true, true, false, "FastExit"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << "fast " << c.fast << " disable " << c.disableWalls << " template "
			<< c.wallsInTemplate);
		Views views;
		Open([&](Scene& scene) { views.Build(scene, c.wallsInTemplate); });
		// The flag is static and so outlives a scene; each row sets it before entering the room.
		LoadMenu::DisableWalls = c.disableWalls;
		if(c.fast)
			views.menu->StartRoomFast();
		else
			views.menu->SwitchScene();
		ASSERT_TRUE(views.RoomView());
		// Checked fatally, because the next line reads through the pointer.
		ASSERT_NE(LoadMenu::Walls, nullptr);
		EXPECT_EQ(LoadMenu::Walls->ActiveSelf(), c.wallsShown);
		EXPECT_TRUE(views.camAnimator->IsTriggerSet(c.trigger));
	}
}

TEST_F(ScenesTest, TheFastWaysDoNothingOrSkipTheGuide)
{
	Views views;
	Open([&](Scene& scene) { views.Build(scene, true); });
	views.menu->StartRoomFast();
	GameObject* room = views.menu->roomObj;
	// If the second call built another room, roomObj would point to that one and the first would
	// be orphaned or destroyed.
	views.menu->StartRoomFast();
	EXPECT_EQ(views.menu->roomObj, room) << "already in the room: nothing happens";
	EXPECT_FALSE(room->IsDestroyed());

	// This overlay starts hidden, and the slow way back would show it, so its staying hidden tells
	// the two ways apart.
	views.menu->StartCardsFast();
	EXPECT_TRUE(views.CardView());
	EXPECT_FALSE(views.thirdGuide->ActiveSelf()) << "the fast way back checks no guide";

	// The walls of the scene's room are forgotten with the scene.
	views.menu->StartRoomFast();
	EXPECT_NE(LoadMenu::Walls, nullptr);
	// The load takes effect during the next frame, so the static pointer is examined after one.
	SceneManager::LoadScene(SceneMap::MainMenu);
	driver.Frames(1);
	EXPECT_EQ(LoadMenu::Walls, nullptr);
}

TEST_F(ScenesTest, TheShopDoorOpensTurnsTheCameraAndLeadsIntoTheShop)
{
	// The capture has to exist before the door opens, as the message is looked for in it later.
	platform::LogCapture log;
	GameObject* look = nullptr;
	GameObject* ui1 = nullptr;
	GameObject* ui2 = nullptr;
	StartDoorAnim* door = nullptr;
	CameraControl* cam = nullptr;
	Open([&](Scene& scene) {
		cam = scene.CreateObject("CameraCabinete")->AddComponent<CameraControl>();
		look = scene.CreateObject("DoorLook");
		ui1 = scene.CreateObject("Interface1");
		ui2 = scene.CreateObject("Interface2");
		GameObject* scenesObject = scene.CreateObject("Scenes");
		auto* scenes = scenesObject->AddComponent<StartScene>();
		SceneTransitions::AddSceneFades(*scenesObject->AddComponent<platform::Animator>(), *scenes);
		GameObject* doorObject = scene.CreateObject("Door");
		auto* source = doorObject->AddComponent<platform::AudioSource>();
		source->clip = "door_open";
		// The source starts disabled, so finding it enabled after the call shows that the door
		// switched it on before playing.
		source->SetEnabled(false);
		door = doorObject->AddComponent<StartDoorAnim>();
		SceneTransitions::AddDoor(*doorObject->AddComponent<platform::Animator>(), *door);
		door->scenes = scenes;
		door->interfaceObject1 = ui1;
		door->interfaceObject2 = ui2;
		door->transformToLook = look;
	});

	door->StartDoorAnimation();
	auto* source = door->GetComponent<platform::AudioSource>();
	EXPECT_TRUE(source->IsEnabled());
	EXPECT_EQ(source->LastPlayed(), "door_open");
	EXPECT_FALSE(ui1->ActiveSelf());
	EXPECT_FALSE(ui2->ActiveSelf());
	EXPECT_EQ(cam->_lookAtTarget, look);

	// Two animations run one after the other: the door first, whose end starts the shop
	// transition, then the fade, whose end loads the scene. The extra 0.1 seconds carries each
	// wait just past its end.
	driver.Seconds(SceneTransitions::DoorSeconds + 0.1f);
	EXPECT_TRUE(log.Contains("Start shop"));
	EXPECT_EQ(Active().Name(), "TestScene") << "the shop transition plays first";
	driver.Seconds(SceneTransitions::SceneFadeSeconds + 0.1f);
	EXPECT_EQ(Active().Name(), SceneMap::Shop);
}

TEST_F(ScenesTest, TheEditorTransitionLoadsTheSceneItNamed)
{
	struct Case {
		std::string target;
		std::string_view reached;
	};
	// An empty target selects StartEditor, which supplies the scene name itself; the other row
	// passes its name to StartSceneByName.
	const Case cases[] = {{"", SceneMap::RoomCustomization}, {"MainMenu", SceneMap::MainMenu}};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.target);
		StartScene* scenes = nullptr;
		Open([&](Scene& scene) {
			GameObject* object = scene.CreateObject("Scenes");
			scenes = object->AddComponent<StartScene>();
			SceneTransitions::AddSceneFades(*object->AddComponent<platform::Animator>(), *scenes);
		});
		if(c.target.empty())
			scenes->StartEditor();
		else
			scenes->StartSceneByName(c.target);
		// The name is recorded at the call, well before the load, because the transition reads it
		// only when the fade is over.
		EXPECT_EQ(StartScene::SceneNameStatic, std::string(c.reached));
		// Two frames are far too few to finish the fade, so the old scene must still be active.
		driver.Frames(2);
		EXPECT_EQ(Active().Name(), "TestScene");
		driver.Seconds(SceneTransitions::SceneFadeSeconds + 0.1f);
		EXPECT_EQ(Active().Name(), c.reached);
	}
}

TEST_F(ScenesTest, RandomImageShowsOnOneScreenThePictureChosenOnAnother)
{
	const std::vector<platform::Sprite> pictures = {"a", "b", "c", "d"};
	// Each call opens a fresh scene, so what passes from one screen to the next has to travel
	// outside the scene, through the preference or the choice drawn ahead.
	auto screen = [&](bool isLoad, std::vector<platform::Sprite> sprites) {
		platform::Image* image = nullptr;
		Open([&](Scene& scene) {
			GameObject* object = scene.CreateObject("Picture");
			image = object->AddComponent<platform::Image>();
			// A value found in none of the lists, so a screen that kept its own picture can be
			// recognised.
			image->sprite = "own";
			auto* random = object->AddComponent<RandomImage>();
			random->spriteToChange = image;
			random->sprites = sprites;
			random->isLoad = isLoad;
		});
		// The sprite is returned by value, since the next call replaces the scene that owns the
		// image.
		return image->sprite;
	};
	std::vector<bool> drawn(pictures.size());
	// Fixed seeds make the draws repeatable, and forty of them leave room for each of the four
	// pictures to turn up.
	for(std::uint64_t seed = 1; seed <= 40; ++seed)
	{
		platform::Random::Seed(seed);
		const platform::Sprite chosen = screen(true, pictures);
		const int index = Prefs::GetInt("rndImage");
		ASSERT_GE(index, 0);
		ASSERT_LT(index, 4);
		EXPECT_EQ(chosen, pictures[static_cast<std::size_t>(index)]);
		drawn[static_cast<std::size_t>(index)] = true;
		// A screen with isLoad false draws nothing itself: it shows the picture at the recorded
		// index.
		EXPECT_EQ(screen(false, pictures), chosen);
	}
	EXPECT_EQ(drawn, std::vector<bool>(pictures.size(), true)) << "every picture, the last one too, can be drawn";

	// Drawn ahead of the loading screen (the start reads it while the window opens): that screen shows
	// it, records it, and takes it once; a choice for more pictures than a screen has is drawn anew.
	for(std::uint64_t seed = 1; seed <= 8; ++seed)
	{
		platform::Random::Seed(seed);
		const int ahead = RandomImage::ChooseLoadPicture(4);
		EXPECT_EQ(screen(true, pictures), pictures[static_cast<std::size_t>(ahead)]);
		EXPECT_EQ(Prefs::GetInt("rndImage"), ahead);
		// The choice may be any index from 0 to 3, but the next screen has one picture. An index
		// of 2, for example, does not fit and is replaced by a draw that can only give 0.
		RandomImage::ChooseLoadPicture(4);
		EXPECT_EQ(screen(true, {"x"}), "x");
		EXPECT_EQ(Prefs::GetInt("rndImage"), 0) << "the one picture there is";
	}
	// The choice is held outside any scene, so it is cleared before the checks below and does not
	// reach later tests.
	RandomImage::ForgetLoadPicture();

	// A screen with fewer pictures, or none, keeps its own instead of reading past its list.
	Prefs::SetInt("rndImage", 3);
	// The recorded index 3 would need at least four pictures, and these lists have two and none.
	EXPECT_EQ(screen(false, {"x", "y"}), "own");
	EXPECT_EQ(screen(false, {}), "own");
	EXPECT_EQ(screen(true, {}), "own");
	// A loading screen without pictures must not record a choice either, so the earlier 3 is still
	// there.
	EXPECT_EQ(Prefs::GetInt("rndImage"), 3);
}

TEST_F(ScenesTest, SmallBehavioursActOnTheirObjectsAndSurviveASecondCall)
{
	GameObject* target = nullptr;
	GameObject* listed[2] = {};
	GameObject* shown = nullptr;
	GameObject* spawnPos = nullptr;
	int runs = 0;
	ActiveChange* change = nullptr;
	ObjectDestroy* remover = nullptr;
	SelfDistruct* distruct = nullptr;
	SelfDestroy* destroy = nullptr;
	platform::Animator* cameraAnim = nullptr;
	Open([&](Scene& scene) {
		GameObject* tools = scene.CreateObject("Tools");
		target = scene.CreateObject("Target");
		change = tools->AddComponent<ActiveChange>();
		change->objectToChange = target;
		remover = tools->AddComponent<ObjectDestroy>();
		listed[0] = scene.CreateObject("Listed0");
		listed[1] = scene.CreateObject("Listed1");
		remover->objectsToRemove = {listed[0], listed[1]};
		cameraAnim = scene.CreateObject("Camera")->AddComponent<platform::Animator>();
		remover->cameraAnim = cameraAnim;
		distruct = tools->AddComponent<SelfDistruct>();
		distruct->objectToDistruct = scene.CreateObject("Doomed");
		destroy = tools->AddComponent<SelfDestroy>();
		GameObject* crate = scene.CreateObject("Crate");
		// The crate is turned but not moved, and the spawn point is moved but not turned, so the
		// smoke's place and its rotation can be traced to different objects.
		crate->SetEulerAngles({0, 90, 0});
		destroy->objectToDestroy = crate;
		spawnPos = scene.CreateObject("SpawnPos");
		spawnPos->SetPosition({1, 2, 3});
		destroy->spawnEffects = true;
		destroy->destroyEffect = [](Scene& s, GameObject* parent) { return s.CreateObject("Smoke", parent); };
		destroy->spawnPos = spawnPos;
		shown = scene.CreateObject("Shown");
		shown->AddComponent<ActionsOnStart>()->eventsToDo = {[&runs] { ++runs; }};
	});

	change->ChangeObjectActive();
	EXPECT_FALSE(target->ActiveSelf());
	change->ChangeObjectActive();
	EXPECT_TRUE(target->ActiveSelf());

	EXPECT_EQ(runs, 1) << "on the first showing";
	// Hiding runs nothing; showing it again raises the count from 1 to 2.
	shown->SetActive(false);
	shown->SetActive(true);
	EXPECT_EQ(runs, 2) << "and on every showing after it";

	destroy->SpawnEffect();
	GameObject* smoke = Active().Find("Smoke");
	ASSERT_NE(smoke, nullptr);
	EXPECT_FLOAT_EQ(smoke->Position().z, 3.0f);
	// The 90 degrees come from the crate. A small tolerance allows for rounding in the conversion
	// of angles.
	EXPECT_NEAR(smoke->EulerAngles().y, 90.0f, 1e-3f);

	// Bound to buttons, these may be pressed twice; the second press finds nothing left.
	for(int press = 0; press < 2; ++press)
	{
		remover->RemoveObject();
		distruct->DistructObject();
		destroy->SelfDestroyFunc();
		// The frame lets the removals finish, so the second pass meets objects that are really
		// gone.
		driver.Frames(1);
	}
	EXPECT_EQ(Active().Find("Listed0"), nullptr);
	EXPECT_EQ(Active().Find("Listed1"), nullptr);
	EXPECT_EQ(Active().Find("Doomed"), nullptr);
	EXPECT_EQ(Active().Find("Crate"), nullptr);
	// Called after the listed objects are gone, since Loaded needs the camera's animator and not
	// them.
	remover->Loaded();
	EXPECT_TRUE(cameraAnim->GetBool("Loaded"));
}

TEST_F(ScenesTest, TheGameRegistersItsScenesUnderTheMapsIndices)
{
	platform::SceneTestReset();
	RegisterScenes();
	// Past the intro, so that the loader stays on screen while it loads the menu; it comes last, as the
	// load it starts would take the place of the next request.
	Prefs::SetInt("StartCutScene", 2);
	for(std::string_view name : {SceneMap::MainMenu, SceneMap::Shop, SceneMap::CutSceneStart, SceneMap::Loader})
	{
		SCOPED_TRACE(std::string(name));
		// Loading by index and then comparing names shows that the map and the registration agree
		// on both.
		ASSERT_TRUE(SceneManager::LoadScene(SceneMap::BuildIndex(name)));
		driver.Frames(1);
		EXPECT_EQ(Active().Name(), name);
	}
	EXPECT_EQ(SceneMap::BuildIndex("Nowhere"), -1);
}

TEST_F(ScenesTest, TheMainMenuOpensItsSettingsAndShowsTheLoadersPicture)
{
	platform::SceneTestReset();
	platform::Localization::Reset();
	Prefs::SetInt("StartedLanguage", 1);
	// The menu shows the picture recorded by the loader, here the one at index 1.
	Prefs::SetInt("rndImage", 1);
	platform::Localization::SetEntry("en", "Langs", "Graphics2", "Medium");
	platform::Localization::SetEntry("en", "Langs", "Graphics3", "High");
	RegisterScenes();
	SceneManager::LoadScene(SceneMap::MainMenu);
	driver.Frames(2);
	ASSERT_EQ(Active().Name(), SceneMap::MainMenu);
	EXPECT_EQ(Active().Find("Background")->GetComponent<platform::Image>()->sprite, "backgrounds/site_night");
	// No quality was stored above, so the 2 must come from opening the menu. It is also the level
	// from which the right arrow later steps to 3.
	EXPECT_EQ(Prefs::GetInt("Quality"), 2) << "the menu gives a first start its quality";

	GameObject* panel = Active().Find("SettingsPanel");
	EXPECT_FALSE(panel->ActiveSelf());
	// Tap reports whether the press landed, so a button that is hidden or covered fails here.
	EXPECT_TRUE(driver.Tap("SettingsButton"));
	EXPECT_TRUE(panel->ActiveSelf());
	auto* quality = Active().Find("Setting2Text")->GetComponent<platform::Text>();
	EXPECT_EQ(quality->text, "Medium");
	EXPECT_TRUE(driver.Tap("Setting2Right"));
	EXPECT_EQ(Prefs::GetInt("Quality"), 3);
	EXPECT_EQ(quality->text, "High");
	EXPECT_TRUE(driver.Tap("Setting1Left"));
	// The value -1 is the lowest choice and means the device's own language.
	EXPECT_EQ(Prefs::GetInt("Language"), -1);
	EXPECT_TRUE(driver.Tap("Setting3Left"));
	EXPECT_EQ(Prefs::GetInt("SoundMute"), 1) << "the sound switch is on the screen";
	EXPECT_TRUE(driver.Tap("Setting3Right"));
	EXPECT_EQ(Prefs::GetInt("SoundMute"), 0);
	EXPECT_TRUE(driver.Tap("SettingsClose"));
	EXPECT_FALSE(panel->ActiveSelf());
	// The fixture's TearDown resets the scenes but not the strings, so the entries set here are
	// removed by hand.
	platform::Localization::Reset();
}
