// Runs the scenario scripts of tests/scenario/scripts against the real card game scene, headless.
//
// A script is one behaviour, one command a line ('#' starts a comment):
//   content DIR              the content of tests/fixtures/DIR over the small library: its cards
//                            replace those ids, its deaths, chains, forced cards, events, items and
//                            research replace the (empty) tables; its character table (with the
//                            default roster and the draw weights), who presents a card and the
//                            translated names, the gallery's slots and the card backs, and the guides
//                            of each scene replace the small library's; the draw keeps the small
//                            library's lists (before "load")
//   set KEY INT              a preference (before "load")
//   setf KEY FLOAT
//   text TABLE KEY TEXT...   a string-table entry in English
//   seed N                   the seed of the game's draws (before "load"; a script starts from seed 5)
//   load [SCENE]             build the scene "GameSceneNew" (or the one named)
//   wait seconds S | wait frames N
//   answer left | answer right [N]   drag the card's slider to that side and let go (N times, a
//                            second apart)
//   use SLOT                 press the use button of an inventory slot (0 .. 4)
//   tap OBJECT [N]           tap the button of the shown object of that name (the Nth of them, from 0,
//                            in the order they were made), then one frame
//   action ID                the room camera's action ID, as its action button runs it, then one frame
//   swipe up                 a finger's swipe up from below the card (into the room)
//   key NAME                 press and release a key (left, right, up, down, escape, return, space,
//                            tab, pageup, pagedown)
//   type TEXT...             text typed into the focused field (with Space typed as a space)
//   slide OBJECT VALUE       drag the slider of the named object to the value and let go
//   aim OBJECT               drag the view of an ending's camera (the object "MainCamera") until it
//                            looks at the shown object of that name nearest to where it looks now
//   tap device AREA N        touch device N of surface AREA where the room camera shows it
//   minigame end TYPE CARD   the running minigame ends as its game ends it (type 0 win, 1 loss)
//   ads fill|no-fill|fail-show    how the house ads answer (before "load")
//   ad finish                the countdown of the ad on screen runs out (close it with "tap AdClose")
//   touch OBJECT             a finger pressed and lifted where the named 3D object stands on screen,
//                            as the scene's front perspective camera shows it
//   look OBJECT              the room camera turns at once to the middle of the named object (of
//                            the room, if it has one of that name)
//   hold KEY SECONDS         a key held down that long
//   drag X1 Y1 X2 Y2         a finger dragged across the screen (reference pixels, y up) in 10 steps
//   rdrag X1 Y1 X2 Y2        the same with the mouse's secondary (right) button
//   wheel N                  the mouse wheel turned N notches (positive away from the player)
//   drag VALUE               a finger takes the card's answer slider to VALUE (1 answers "Left", 0
//                            "Right") and stays on it
//   release                  the finger on the slider lets go
//   screen WIDTH HEIGHT      the window's size in pixels
//   tilt X Y Z               the device's acceleration in g
//   restart                  the game is killed: what was not yet saved is lost, and a new process
//                            starts (then "load" plays on from the save)
//   hire                     the book's button on a dead director's page: a new director is hired
//                            (then "load" plays on with them)
//   expect pref KEY INT
//   expect float KEY FLOAT        a float preference, to 1e-4
//   expect float KEY MIN..MAX     a float preference from MIN to MAX
//   expect between KEY MIN MAX    an int preference from MIN to MAX
//   expect scene NAME             the scene loaded last
//   expect text OBJECT TEXT...    the plain text of the named object's label (OBJECT may be a path
//                                 from a named object down: ItemInfo/Panel/Description)
//   expect shown OBJECT | expect hidden OBJECT    the named object is (not) shown on screen
//   expect gone OBJECT            no object of that name is in the scene (destroyed, as a completed
//                                 guide's overlay is)
//   expect picture OBJECT SPRITE  the picture the named object's image shows (OBJECT as for text)
//   expect card ID                the card on the table
//   expect pool ID ID ...         the head of the pool; * stands for any card
//   expect pool-size N            the number of cards in the pool
//   expect active OBJECT 0|1      the named object is switched on (1) or off (0) itself, whatever its
//                                 parents are
//   expect log TEXT...            a line of the developer log since the script began holds the text
//   expect error PREFIX           the step before raised a game error that starts so; a game error
//                                 that no "expect error" takes fails the script
//   expect ad 0|1                 an ad is on screen
//   expect view room | cards      which view the game scene shows
//   expect pitch LOW HIGH         the room camera's pitch in degrees (positive looks down)
//   expect pitchof OBJECT DEGREES the named object's pitch, to 0.1 degree
//   expect cardcamera SIZE        the card camera's orthographic size
//   expect range KEY MIN MAX      a float preference from MIN to MAX
//   expect devices [at-least] N   the spy devices on all surfaces
//   expect orbit distance MIN MAX the room editor's orbit camera: its distance from the point it turns
//   expect orbit offset MIN MAX   around, and how far its slide has taken that point

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "content/EndingsContent.h"
#include "content/StoryTypes.h"
#include "localization/Languages.h"
#include "platform/ads/AdPackage.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Driver.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "presentation/CameraControl.h"
#include "presentation/CameraControl.h"
#include "presentation/LoadMenu.h"
#include "presentation/StoryHelper.h"
#include "presentation/scenes/Scenes.h"
#include "progression/EditCameraControll.h"
#include "progression/PersonsManager.h"
#include "turn/BlinkSystem.h"
#include "turn/GameManager.h"
#include "world/DeviceArea.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/ResearchSystem.h"
#include "world/SpyDevicesController.h"
#include "world/TimeControll.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

fs::path ScriptsDir()
{
	return fs::path(DIRECTOR_FIXTURES_DIR).parent_path() / "scenario" / "scripts";
}

std::vector<std::string> ScriptNames()
{
	std::vector<std::string> names;
	if(fs::is_directory(ScriptsDir()))
		for(const auto& entry : fs::directory_iterator(ScriptsDir()))
			if(entry.path().extension() == ".scn")
				names.push_back(entry.path().stem().string());
	std::sort(names.begin(), names.end());
	return names;
}

// A small library: plain cards 0 .. 1199 brought by one character, who is on the default roster.
GameContent SmallContent()
{
	GameContent content;
	content.characters.characters = {{1, "Assistant", "", 1.f}};
	content.characters.defaultRoster = {1};
	for(int id = 0; id < 1200; ++id)
	{
		PullController::Card card;
		card.chance = 100;
		card.CardThis.CardID = id;
		card.CardThis.CardResultLeft.emplace_back();
		card.CardThis.CardResultRight.emplace_back();
		content.cards.CardsDefault.push_back(card);
	}
	content.cards.DeathDefault.resize(2);
	for(int n = 1; n <= 40; ++n)
		content.cards.CharactersCardsID[{"Assistant", n}] = 99 + n;
	content.cards.CharacterLength["Assistant"] = 40;
	content.cards.present = true;
	// The game's guides by position, as the shipped content lists them.
	for(int position = 0; position < 15; ++position)
		content.guides.scenes["GameSceneNew"].push_back(position);
	content.guides.scenes["RoomCustomization"] = {15, 16, 17};
	return content;
}

// The parts of a fixture folder laid over the small library.
void Overlay(GameContent& content, const fs::path& root, platform::ContentReport& report)
{
	CardContent cards;
	LoadCardContent(root, content.characters, cards, report, {});
	for(int id = 0; id < static_cast<int>(cards.CardsDefault.size()); ++id)
		if(cards.IsAuthoredCard(id) && content.cards.IsCard(id))
			content.cards.CardsDefault[id] = cards.CardsDefault[id];
	if(!cards.DeathDefault.empty())
	{
		content.cards.DeathDefault = cards.DeathDefault;
		content.cards.DeathTranslaitedText = cards.DeathTranslaitedText;
	}
	content.cards.ChainsToReset = cards.ChainsToReset;
	// Who presents a card comes from its picture, and is named in five languages.
	if(!cards.charsName.charNames.empty())
		content.cards.charsName = cards.charsName;
	if(!cards.CharacterNameTranslated.empty())
		content.cards.CharacterNameTranslated = cards.CharacterNameTranslated;
	if(fs::exists(root / "data" / "endings.json"))
		content.endings = EndingsContent::Load(root, report);
	if(fs::exists(root / "data" / "notes.json"))
		content.notes = StoryHelper::StoryHelperConfig::Load(root, report);
	if(fs::exists(root / "data" / "story_lines.json"))
		content.storyLines = StoryTypes::Load(root, report);
	content.cards.ForcedCardsID = cards.ForcedCardsID;
	if(fs::exists(root / "data" / "events.json"))
		content.events = EventsContent::Read(root, report);
	if(fs::exists(root / "data" / "items.json"))
		content.items = ItemsContent::Read(root, report);
	if(fs::exists(root / "data" / "characters.json"))
	{
		content.characters = {};
		LoadCharacterTable(root, content.characters, report);
	}
	if(fs::exists(root / "data" / "research.json"))
		content.research = ResearchContent::Load(root, content.characters, report);
	content.economy = EconomyContent::Read(root, report);
	content.collection = CollectionContent::Read(root, report);
	if(fs::exists(root / "data" / "room_items.json"))
		content.roomItems = RoomItemsContent::Load(root, report);
	if(fs::exists(root / "data" / "guides.json"))
		content.guides = GuidesContent::Load(root, report);
}

// A key by its name in any case: "Escape", "escape".
platform::Key KeyNamed(std::string name)
{
	using platform::Key;
	std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	static const std::pair<const char*, Key> keys[] = {{"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
		{"down", Key::Down}, {"escape", Key::Escape}, {"return", Key::Return}, {"space", Key::Space},
		{"tab", Key::Tab}, {"pageup", Key::PageUp}, {"pagedown", Key::PageDown}};
	for(const auto& [keyName, key] : keys)
		if(name == keyName)
			return key;
	ADD_FAILURE() << "unknown key " << name;
	return Key::Count;
}

// An object by its name, or by a path from a named object to one under it ("ItemInfo/Panel/Icon").
platform::GameObject* Named(const std::string& path)
{
	const auto slash = path.find('/');
	platform::GameObject* object = platform::SceneManager::ActiveScene().Find(path.substr(0, slash));
	if(!object || slash == std::string::npos)
		return object;
	return object->FindChild(path.substr(slash + 1));
}

CameraControl* RoomCamera()
{
	auto* object = platform::SceneManager::ActiveScene().Find("CameraCabinete");
	return object ? object->GetComponent<CameraControl>() : nullptr;
}

std::string Rest(std::istringstream& in)
{
	std::string rest;
	std::getline(in, rest);
	const auto first = rest.find_first_not_of(' ');
	return first == std::string::npos ? std::string() : rest.substr(first);
}

class ScenarioScripts : public ::testing::TestWithParam<std::string>
{
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(5);
		platform::Localization::Reset();
		Content::Install(SmallContent());
		RegisterScenes();
		_driver.Loop().onFrameEnd = [] { Prefs::Commit(); };
	}

	void TearDown() override { platform::SceneTestReset(); }

	// One step of the driver, through the guard that keeps a game error from ending the run.
	// An error waits for the script's next line, which may expect it.
	void Guarded(const std::function<void()>& step)
	{
		if(!platform::GameErrorGuard::Run(step))
			_errors.push_back(platform::GameErrorGuard::LastError());
	}

	// Game errors that no "expect error" took fail the script.
	void UnexpectedErrors()
	{
		for(const std::string& error : _errors)
			ADD_FAILURE() << "game error: " << error;
		_errors.clear();
	}

	void Run(const fs::path& file)
	{
		std::ifstream in(file);
		ASSERT_TRUE(in) << file;
		std::string line;
		int number = 0;
		while(std::getline(in, line))
		{
			++number;
			if(line.empty() || line[0] == '#')
				continue;
			SCOPED_TRACE(file.filename().string() + ":" + std::to_string(number) + ": " + line);
			if(line.rfind("expect error", 0) != 0)
				UnexpectedErrors();
			Step(line);
			if(HasFatalFailure())
				return;
		}
		UnexpectedErrors();
	}

	void Step(const std::string& line)
	{
		std::istringstream in(line);
		std::string verb;
		in >> verb;
		if(verb == "content")
		{
			std::string dir;
			in >> dir;
			GameContent content = SmallContent();
			platform::ContentReport report;
			Overlay(content, fs::path(DIRECTOR_FIXTURES_DIR) / dir, report);
			ASSERT_TRUE(report.Ok()) << report.Text();
			Content::Install(std::move(content));
		}
		else if(verb == "seed")
		{
			std::uint64_t seed = 0;
			ASSERT_TRUE(in >> seed) << "seed N";
			platform::Random::Seed(seed);
		}
		else if(verb == "release")
			Guarded([this] { _driver.ReleaseSlider(); });
		else if(verb == "set")
		{
			std::string key;
			int value = 0;
			in >> key >> value;
			Prefs::SetInt(key, value);
		}
		else if(verb == "setf")
		{
			std::string key;
			float value = 0.f;
			in >> key >> value;
			Prefs::SetFloat(key, value);
		}
		else if(verb == "text")
		{
			std::string table, key;
			in >> table >> key;
			platform::Localization::SetEntry("en", table, key, Rest(in));
		}
		else if(verb == "load")
		{
			std::string scene = "GameSceneNew";
			in >> scene;
			Prefs::Commit();
			ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
			Guarded([this] { _driver.Frames(1); });
		}
		else if(verb == "slide")
		{
			std::string name;
			float value = 0.f;
			in >> name >> value;
			auto* object = platform::SceneManager::ActiveScene().Find(name);
			ASSERT_NE(object, nullptr) << name;
			auto* slider = object->GetComponent<platform::Slider>();
			ASSERT_NE(slider, nullptr) << name;
			ASSERT_TRUE(slider->interactable) << name << " takes no finger now";
			Guarded([this, slider, value] { _driver.DragSlider(*slider, value); });
		}
		else if(verb == "aim")
		{
			std::string name;
			in >> name;
			AimAt(name);
		}
		else if(verb == "wait")
		{
			std::string unit;
			float amount = 0.f;
			in >> unit >> amount;
			if(unit == "seconds")
				Guarded([this, amount] { _driver.Seconds(amount); });
			else if(unit == "frames")
				Guarded([this, amount] { _driver.Frames(static_cast<int>(amount)); });
			else
				FAIL() << "unknown wait unit " << unit;
		}
		else if(verb == "answer")
		{
			std::string side;
			int times = 0;
			in >> side >> times;
			auto* object = platform::SceneManager::ActiveScene().Find("AnswerSlider");
			ASSERT_NE(object, nullptr);
			auto* slider = object->GetComponent<platform::Slider>();
			ASSERT_NE(slider, nullptr);
			// Raising the slider answers with the "Left" side, lowering it with the "Right" side.
			const float to = side == "left" ? 1.f : 0.f;
			if(times <= 0)
				Guarded([this, slider, to] { _driver.DragSlider(*slider, to); });
			for(int i = 0; i < times; ++i)
				Guarded([this, slider, to] {
					_driver.DragSlider(*slider, to);
					_driver.Seconds(1.f);
				});
		}
		else if(verb == "use")
		{
			int slot = 0;
			in >> slot;
			auto* inventory = Extentions::GetInventory();
			ASSERT_NE(inventory, nullptr);
			Guarded([inventory, slot] { inventory->CallUsage(slot); });
		}
		else if(verb == "tap" && line.find("tap device") == 0)
		{
			std::string word;
			int areaId = 0, index = 0;
			in >> word >> areaId >> index;
			DeviceArea* area = nullptr;
			for(DeviceArea* each : SpyDevicesController::DeviceAreas)
				if(each->Id == areaId)
					area = each;
			ASSERT_NE(area, nullptr) << "no surface " << areaId;
			ASSERT_LT(index, area->DevicesAmount()) << "no device " << index << " on surface " << areaId;
			auto* cam = platform::SceneManager::ActiveScene().FindComponent<CameraControl>();
			ASSERT_NE(cam, nullptr);
			ASSERT_NE(cam->_camera, nullptr);
			const platform::Vec3 screen
				= cam->_camera->WorldToScreenPoint(area->spawnedDevices[static_cast<std::size_t>(index)]->Position());
			ASSERT_GT(screen.z, 0.f) << "the device is behind the camera";
			Guarded([this, screen] {
				_driver.PointerDown({screen.x, screen.y});
				_driver.PointerUp({screen.x, screen.y});
			});
		}
		else if(verb == "tap")
		{
			std::string name;
			int index = 0;
			in >> name >> index;
			std::vector<platform::GameObject*> shown;
			// A button, or an element that takes the pointer's down and up itself (a tap filter's).
			auto& active = platform::SceneManager::ActiveScene();
			for(auto* button : active.FindComponents<platform::Button>())
				if(button->gameObject().Name() == name && button->gameObject().ActiveInHierarchy())
					shown.push_back(&button->gameObject());
			for(auto* trigger : active.FindComponents<platform::EventTrigger>())
				if(trigger->gameObject().Name() == name && trigger->gameObject().ActiveInHierarchy()
					&& !trigger->GetComponent<platform::Button>())
					shown.push_back(&trigger->gameObject());
			ASSERT_LT(index, static_cast<int>(shown.size())) << "no shown button " << name << " " << index;
			platform::GameObject* object = shown[static_cast<std::size_t>(index)];
			Guarded([this, object] { EXPECT_TRUE(_driver.Tap(*object)); });
			Guarded([this] { _driver.Frames(1); });
		}
		else if(verb == "swipe")
		{
			std::string direction;
			in >> direction;
			ASSERT_EQ(direction, "up");
			Guarded([this] { _driver.Swipe({360.f, 150.f}, {360.f, 700.f}, 6); });
		}
		else if(verb == "key")
		{
			std::string name;
			in >> name;
			const platform::Key key = KeyNamed(name);
			Guarded([this, key] { _driver.Press(key); });
		}
		else if(verb == "type")
		{
			std::string text;
			std::getline(in >> std::ws, text);
			platform::Input::FeedText(text);
			Guarded([this] { _driver.Frames(1); });
		}
		else if(verb == "action")
		{
			int id = 0;
			in >> id;
			auto* cam = platform::SceneManager::ActiveScene().FindComponent<CameraControl>();
			ASSERT_NE(cam, nullptr) << "no room camera";
			Guarded([cam, id] { cam->ActionById(id); });
			Guarded([this] { _driver.Frames(1); });
		}
		else if(verb == "minigame")
		{
			std::string what;
			int type = 0, card = 0;
			in >> what >> type >> card;
			ASSERT_EQ(what, "end");
			auto* object = platform::SceneManager::ActiveScene().Find("Minigames");
			ASSERT_NE(object, nullptr);
			auto* minigames = object->GetComponent<MinigamesController>();
			ASSERT_NE(minigames, nullptr);
			ASSERT_GT(minigames->_currentMiniGame, 0) << "no minigame runs";
			Guarded([minigames, type, card] { minigames->EndMiniGame(type, card); });
		}
		else if(verb == "ads")
		{
			std::string fill;
			in >> fill;
			platform::AdPackage::Fill mode = platform::AdPackage::Fill::Fill;
			ASSERT_TRUE(platform::AdPackage::ParseFill(fill, mode)) << "unknown fill " << fill;
			platform::AdPackage::SetFill(mode);
		}
		else if(verb == "ad")
		{
			std::string what;
			in >> what;
			ASSERT_EQ(what, "finish");
			ASSERT_TRUE(platform::AdPackage::Showing()) << "no ad on screen";
			Guarded([this] {
				platform::AdPackage::FinishShowing();
				_driver.Frames(2);
			});
		}
		else if(verb == "touch")
		{
			// A finger pressed on the spot of the screen where a 3D object stands, moved a little and lifted.
			std::string name;
			in >> name;
			auto& scene = platform::SceneManager::ActiveScene();
			platform::GameObject* object = scene.Find(name);
			ASSERT_NE(object, nullptr) << name;
			const platform::Camera* camera = nullptr;
			for(const platform::Camera* each : scene.FindComponents<platform::Camera>())
				if(!each->orthographic && each->IsActiveAndEnabled() && (!camera || each->depth > camera->depth))
					camera = each;
			ASSERT_NE(camera, nullptr) << "no camera shows " << name;
			const platform::Vec3 screen = camera->WorldToScreenPoint(object->Position());
			ASSERT_GT(screen.z, 0.f) << name << " is behind the camera";
			Guarded([this, screen] {
				_driver.PointerDown({screen.x, screen.y});
				_driver.PointerMove({screen.x + 1.f, screen.y});
				_driver.PointerMove({screen.x, screen.y});
				_driver.PointerUp({screen.x, screen.y});
			});
		}
		else if(verb == "look")
		{
			std::string name;
			in >> name;
			// The room's own objects first: some share a name with a component's object of the scene.
			platform::GameObject* object = nullptr;
			if(auto* menu = platform::SceneManager::ActiveScene().Find("LoadMenu"))
				if(menu->GetComponent<LoadMenu>()->roomObj)
					object = menu->GetComponent<LoadMenu>()->roomObj->FindChild(name);
			if(!object)
				object = platform::SceneManager::ActiveScene().Find(name);
			ASSERT_NE(object, nullptr) << name;
			CameraControl* camera = RoomCamera();
			ASSERT_NE(camera, nullptr);
			platform::Vec3 middle = object->Position();
			if(auto* box = object->GetComponent<platform::BoxCollider>())
				middle = object->TransformPoint(box->center);
			platform::GameObject& eye = camera->gameObject();
			eye.SetRotation(platform::Quat::LookRotation(middle - eye.Position()));
		}
		else if(verb == "hold")
		{
			std::string name;
			float seconds = 0.f;
			in >> name >> seconds;
			const platform::Key key = KeyNamed(name);
			platform::Input::FeedKeyDown(key);
			Guarded([this, seconds] { _driver.Seconds(seconds); });
			platform::Input::FeedKeyUp(key);
			Guarded([this] { _driver.Frames(1); });
		}
		else if(verb == "drag")
		{
			std::vector<float> numbers;
			for(float number; in >> number;)
				numbers.push_back(number);
			if(numbers.size() == 1)
			{
				auto* object = platform::SceneManager::ActiveScene().Find("AnswerSlider");
				ASSERT_NE(object, nullptr);
				auto* slider = object->GetComponent<platform::Slider>();
				ASSERT_NE(slider, nullptr);
				const float to = numbers[0];
				Guarded([this, slider, to] { _driver.HoldSlider(*slider, to); });
			}
			else
			{
				ASSERT_EQ(numbers.size(), 4u) << "drag VALUE | drag X1 Y1 X2 Y2";
				const platform::Vec2 from{numbers[0], numbers[1]};
				const platform::Vec2 to{numbers[2], numbers[3]};
				Guarded([this, from, to] { _driver.Drag(from, to); });
			}
		}
		else if(verb == "rdrag")
		{
			platform::Vec2 from, to;
			ASSERT_TRUE(in >> from.x >> from.y >> to.x >> to.y) << "rdrag X1 Y1 X2 Y2";
			Guarded([this, from, to] { _driver.SecondaryDrag(from, to); });
		}
		else if(verb == "wheel")
		{
			float notches = 0.f;
			ASSERT_TRUE(in >> notches) << "wheel N";
			Guarded([this, notches] { _driver.Wheel(notches); });
		}
		else if(verb == "screen")
		{
			int width = 0, height = 0;
			in >> width >> height;
			platform::Device::SetScreenSize(width, height);
		}
		else if(verb == "tilt")
		{
			platform::Vec3 acceleration;
			in >> acceleration.x >> acceleration.y >> acceleration.z;
			_driver.SetAcceleration(acceleration);
		}
		else if(verb == "restart")
		{
			// The old process goes with its scene and its statics; the store keeps only what was committed.
			platform::SceneTestReset();
			Prefs::Rollback();
			Prefs::HoldCommits(false);
			RegisterScenes();
		}
		else if(verb == "hire")
		{
			// What the book's main button does on the page of a dead director.
			ASSERT_GT(Prefs::GetInt("isDead"), 0) << "the director is alive";
			Guarded([] {
				Prefs::SetInt("isDead", 0);
				PersonsManager::createPerson();
				Prefs::Commit();
			});
		}
		else if(verb == "expect")
			Expect(in);
		else
			FAIL() << "unknown command " << verb;
	}

	void Expect(std::istringstream& in)
	{
		std::string what;
		in >> what;
		if(what == "pref")
		{
			std::string key;
			int value = 0;
			in >> key >> value;
			EXPECT_EQ(Prefs::GetInt(key), value) << key;
		}
		else if(what == "between")
		{
			std::string key;
			int low = 0, high = 0;
			in >> key >> low >> high;
			EXPECT_GE(Prefs::GetInt(key), low) << key;
			EXPECT_LE(Prefs::GetInt(key), high) << key;
		}
		else if(what == "float")
		{
			std::string key, value;
			in >> key >> value;
			const float stored = Prefs::GetFloat(key);
			if(const auto dots = value.find(".."); dots != std::string::npos)
			{
				EXPECT_GE(stored, std::stof(value.substr(0, dots))) << key;
				EXPECT_LE(stored, std::stof(value.substr(dots + 2))) << key;
			}
			else
				EXPECT_NEAR(stored, std::stof(value), 1e-4f) << key;
		}
		else if(what == "pool-size")
		{
			std::size_t size = 0;
			in >> size;
			ASSERT_NE(GameManager::manager, nullptr);
			EXPECT_EQ(GameManager::manager->PullController->Pull.size(), size);
		}
		else if(what == "active")
		{
			std::string name;
			int active = 0;
			in >> name >> active;
			auto* object = platform::SceneManager::ActiveScene().Find(name);
			ASSERT_NE(object, nullptr) << name;
			EXPECT_EQ(object->ActiveSelf(), active != 0) << name;
		}
		else if(what == "log")
		{
			const std::string text = Rest(in);
			EXPECT_TRUE(_log.Contains(text)) << "no log line holds \"" << text << "\"";
		}
		else if(what == "error")
		{
			const std::string prefix = Rest(in);
			const auto found = std::find_if(_errors.begin(), _errors.end(),
				[&prefix](const std::string& error) { return error.rfind(prefix, 0) == 0; });
			if(found == _errors.end())
				ADD_FAILURE() << "no game error starting \"" << prefix << "\"";
			else
				_errors.erase(found);
		}
		else if(what == "scene")
		{
			std::string name;
			in >> name;
			EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), name);
		}
		else if(what == "text")
		{
			std::string name;
			in >> name;
			auto* object = Named(name);
			ASSERT_NE(object, nullptr) << name;
			auto* text = object->GetComponent<platform::Text>();
			ASSERT_NE(text, nullptr) << name;
			EXPECT_EQ(text->PlainText(), Rest(in)) << name;
		}
		else if(what == "gone")
		{
			std::string name;
			in >> name;
			EXPECT_EQ(platform::SceneManager::ActiveScene().Find(name), nullptr) << name;
		}
		else if(what == "shown" || what == "hidden")
		{
			std::string name;
			in >> name;
			auto* object = platform::SceneManager::ActiveScene().Find(name);
			ASSERT_NE(object, nullptr) << name;
			EXPECT_EQ(object->ActiveInHierarchy(), what == "shown") << name;
		}
		else if(what == "range")
		{
			std::string key;
			float low = 0.f, high = 0.f;
			in >> key >> low >> high;
			EXPECT_GE(Prefs::GetFloat(key), low) << key;
			EXPECT_LE(Prefs::GetFloat(key), high) << key;
		}
		else if(what == "devices")
		{
			std::string atLeast;
			if(in >> std::ws && in.peek() == 'a')
				in >> atLeast;
			int amount = 0;
			in >> amount;
			if(atLeast == "at-least")
				EXPECT_GE(SpyDevicesController::DevicesAmount(), amount);
			else
				EXPECT_EQ(SpyDevicesController::DevicesAmount(), amount);
		}
		else if(what == "picture")
		{
			std::string name;
			in >> name;
			auto* object = Named(name);
			ASSERT_NE(object, nullptr) << name;
			auto* image = object->GetComponent<platform::Image>();
			ASSERT_NE(image, nullptr) << name;
			EXPECT_EQ(image->sprite, Rest(in)) << name;
		}
		else if(what == "card")
		{
			int id = 0;
			in >> id;
			ASSERT_NE(GameManager::manager, nullptr);
			EXPECT_EQ(GameManager::manager->CurrentCardID, id);
		}
		else if(what == "pool")
		{
			std::vector<std::string> head;
			for(std::string id; in >> id;)
				head.push_back(id);
			ASSERT_NE(GameManager::manager, nullptr);
			const auto& pool = GameManager::manager->PullController->Pull;
			ASSERT_GE(pool.size(), head.size());
			std::string expected, found;
			bool same = true;
			for(std::size_t i = 0; i < head.size(); ++i)
			{
				expected += head[i] + " ";
				found += std::to_string(pool[i]) + " ";
				if(head[i] != "*" && head[i] != std::to_string(pool[i]))
					same = false;
			}
			EXPECT_TRUE(same) << "the pool starts " << found << "instead of " << expected;
		}
		else if(what == "ad")
		{
			int shown = 0;
			in >> shown;
			EXPECT_EQ(platform::AdPackage::Showing(), shown != 0);
		}
		else if(what == "view")
		{
			std::string view;
			in >> view;
			CameraControl* camera = RoomCamera();
			ASSERT_NE(camera, nullptr);
			EXPECT_EQ(camera->startGame ? "cards" : "room", view);
		}
		else if(what == "pitch")
		{
			float low = 0.f, high = 0.f;
			in >> low >> high;
			CameraControl* camera = RoomCamera();
			ASSERT_NE(camera, nullptr);
			const float pitch = CameraControl::FormatEuler(camera->gameObject().EulerAngles().x);
			EXPECT_GE(pitch, low);
			EXPECT_LE(pitch, high);
		}
		else if(what == "pitchof")
		{
			std::string name;
			float degrees = 0.f;
			in >> name >> degrees;
			auto* object = platform::SceneManager::ActiveScene().Find(name);
			ASSERT_NE(object, nullptr) << name;
			EXPECT_NEAR(CameraControl::FormatEuler(object->EulerAngles().x), degrees, 0.1f) << name;
		}
		else if(what == "orbit")
		{
			std::string which;
			float low = 0.f, high = 0.f;
			in >> which >> low >> high;
			auto* orbit = platform::SceneManager::ActiveScene().FindComponent<EditCameraControll>();
			ASSERT_NE(orbit, nullptr) << "no orbit camera";
			ASSERT_TRUE(which == "distance" || which == "offset") << which;
			const float value = which == "distance" ? orbit->currentDistance : orbit->targetOffset.Length();
			EXPECT_GE(value, low) << which;
			EXPECT_LE(value, high) << which;
		}
		else if(what == "cardcamera")
		{
			float size = 0.f;
			in >> size;
			auto* object = platform::SceneManager::ActiveScene().Find("CardCamera");
			ASSERT_NE(object, nullptr);
			EXPECT_NEAR(object->GetComponent<platform::Camera>()->orthographicSize, size, 1e-4f);
		}
		else
			FAIL() << "unknown expectation " << what;
	}

	// Drags across the screen as a finger looking around would: the yaw follows dx (180 degrees a
	// screen's width), the pitch dy (-90 degrees a screen's height), a few drags of a part of the
	// screen each until the view is on the object.
	void AimAt(const std::string& name)
	{
		platform::Scene& scene = platform::SceneManager::ActiveScene();
		platform::GameObject* eye = scene.Find("MainCamera");
		ASSERT_NE(eye, nullptr);
		// The shown object of that name nearest to the view and within the reach of its pitch, found
		// anew before each drag (the one looked at before may be gone).
		const auto nearest = [&scene, eye, &name]() -> platform::GameObject* {
			platform::GameObject* found = nullptr;
			float best = -2.f;
			for(platform::GameObject* object : scene.RootObjects())
			{
				if(object->Name() != name || !object->ActiveInHierarchy() || object->IsDestroyed())
					continue;
				const platform::Vec3 to = (object->Position() - eye->Position()).Normalized();
				const float facing = platform::Vec3::Dot(to, eye->Forward());
				if(std::abs(to.y) < 0.75f && facing > best)
					best = facing, found = object;
			}
			return found;
		};
		ASSERT_NE(nearest(), nullptr) << "no shown " << name;
		const auto wrap = [](float angle) { return std::fmod(angle + 540.f, 360.f) - 180.f; };
		for(int attempt = 0; attempt < 8; ++attempt)
		{
			platform::GameObject* target = nearest();
			if(!target)
				return;
			const platform::Vec3 to = (target->Position() - eye->Position()).Normalized();
			if(platform::Vec3::Dot(to, eye->Forward()) > 0.99995f)
				return;
			const platform::Vec3 euler = eye->EulerAngles();
			const float yaw = std::atan2(to.x, to.z) * 180.f / 3.14159265f;
			const float pitch = -std::asin(std::clamp(to.y, -1.f, 1.f)) * 180.f / 3.14159265f;
			const float dYaw = std::clamp(wrap(yaw - euler.y), -60.f, 60.f);
			const float dPitch = std::clamp(wrap(pitch - euler.x), -30.f, 30.f);
			const platform::Vec2 from{360.f, 640.f};
			const platform::Vec2 by{dYaw * 720.f / 180.f, dPitch * 1280.f / -90.f};
			const platform::Vec3 before = eye->Forward();
			Guarded([this, from, by] { _driver.Drag(from, from + by, 8); });
			// A card caught on the way holds the view: the look has found what it was for.
			if(HasFailure() || platform::Vec3::Dot(before, eye->Forward()) > 0.999999f)
				return;
		}
	}

	platform::Driver _driver;
	// Every line the game logs while the script runs.
	platform::LogCapture _log;
	// Game errors not yet taken by an "expect error".
	std::vector<std::string> _errors;
};

TEST_P(ScenarioScripts, Script)
{
	Run(ScriptsDir() / (GetParam() + ".scn"));
}

INSTANTIATE_TEST_SUITE_P(Scenario, ScenarioScripts, ::testing::ValuesIn(ScriptNames()),
	[](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
