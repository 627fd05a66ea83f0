// The sound of each screen, played by the real scenes on the shipped content through the sound player:
// every screen has its looping track, the track goes on from the loader into the book, and the game's
// views change it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/PersonsManager.h"
#include "content/Content.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/AmbientController.h"
#include "presentation/MusicChanger.h"
#include "presentation/SceneMap.h"
#include "presentation/StartSound.h"
#include "presentation/scenes/Scenes.h"
#include "turn/BlinkSystem.h"
#include "BuildPaths.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

// The voices the device is asked for, and which of them still sound.
class Device : public platform::AudioOutput {
public:
	// Entries are never erased: a stopped voice stays in the list with playing false, so indices
	// remain valid as handles and the size of the list counts every start.
	struct Voice
	{
		std::string clip;
		bool loop = false;
		bool playing = true;
	};
	std::vector<Voice> voices;

	// The handle is the index of the new entry, so the first voice gets 0 and the second 1. The
	// volume is dropped, as no test here looks at it.
	int Play(const std::string& clip, float, bool loop) override
	{
		voices.push_back({clip, loop});
		return static_cast<int>(voices.size()) - 1;
	}
	// An unknown handle makes at() throw, so a wrong stop fails the test instead of being ignored.
	void Stop(int voice) override { voices.at(static_cast<std::size_t>(voice)).playing = false; }
	void SetVolume(int, float) override {}
	bool IsPlaying(int voice) const override { return voices.at(static_cast<std::size_t>(voice)).playing; }
	// Music requests leave no trace, so a track shows up in Loops only if it was started through
	// Play.
	void PlayMusic(const std::string&, float, bool) override {}
	void StopMusic() override {}

	// The looping clips sounding now.
	std::vector<std::string> Loops() const
	{
		// Clips come out in the order they were started, and a clip sounding twice is listed
		// twice, so a doubled track cannot pass for a single one.
		std::vector<std::string> clips;
		for(const Voice& voice : voices)
			if(voice.playing && voice.loop)
				clips.push_back(voice.clip);
		return clips;
	}
	// Searches stopped voices too, so a short sound still counts after it has ended. With rfind
	// limited to position 0 this is a prefix test: "voice/whisper" would match "voice/whisper_1"
	// but not "a/voice/whisper".
	bool Played(const std::string& prefix) const
	{
		for(const Voice& voice : voices)
			if(voice.clip.rfind(prefix, 0) == 0)
				return true;
		return false;
	}
};

class SceneSound : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(5);
		platform::Localization::Reset();
		platform::Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
		platform::ContentReport report;
		// A fatal failure here ends SetUp, and the test body is then not run on missing content.
		ASSERT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
		RegisterScenes();
		// The active scene is looked up again at each render, so the player follows a scene change
		// without being told.
		driver.Loop().onRender = [this] { player.Render(SceneManager::ActiveScene()); };
	}
	void TearDown() override
	{
		platform::SceneTestReset();
		platform::Localization::Reset();
	}

	AmbientController* Ambient() const
	{
		platform::GameObject* audio = SceneManager::ActiveScene().Find("Audio");
		return audio ? audio->GetComponent<AmbientController>() : nullptr;
	}

	// Members are built in the order they are declared, and player is constructed from device, so
	// device has to stand above it.
	Device device;
	platform::AudioPlayer player{device};
	platform::Driver driver;
};

}  // namespace

TEST_F(SceneSound, EveryScreenPlaysALoopingTrackOfItsOwn)
{
	PersonsManager::createPerson();
	Prefs::SetInt("StartCutScene", 2);
	struct Case {
		std::string_view scene;
		std::vector<std::string> loops;
	};
	// All rows run on one device, so a track left sounding by the previous screen would appear as
	// an extra entry. Each list must be written in alphabetical order to match the sorted result.
	const Case cases[] = {
		{SceneMap::MainMenu, {"ambient/menu_theme"}},
		{SceneMap::CutSceneStart, {"ambient/intro_theme"}},
		// The intro's theme goes on as its music, over the air of the building.
		{SceneMap::CutScene, {"ambient/intro_theme", "ambient/ventilation"}},
		{SceneMap::GameSceneNew, {"ambient/facility_hum"}},
		{SceneMap::Shop, {"ambient/machinery"}},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.scene));
		ASSERT_TRUE(SceneManager::LoadScene(SceneMap::BuildIndex(c.scene)));
		driver.Frames(3);
		ASSERT_NE(Ambient(), nullptr) << "the scene has its \"Audio\" object";
		auto loops = device.Loops();
		std::sort(loops.begin(), loops.end());
		EXPECT_EQ(loops, c.loops);
	}
}

TEST_F(SceneSound, TheBooksThemeGoesOnFromTheLoaderUnbroken)
{
	Prefs::SetInt("StartCutScene", 2);
	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::LoaderIndex));
	driver.Frames(2);
	ASSERT_EQ(device.Loops(), std::vector<std::string>{"ambient/menu_theme"});
	// The limit of 120 frames ends the wait if the menu never comes; the assertion after the loop
	// then reports it.
	for(int i = 0; i < 120 && SceneManager::ActiveScene().Name() != SceneMap::MainMenu; ++i)
		driver.Frames(1);
	ASSERT_EQ(SceneManager::ActiveScene().Name(), SceneMap::MainMenu);
	driver.Frames(2);
	EXPECT_EQ(device.Loops(), std::vector<std::string>{"ambient/menu_theme"});
	// Loops alone could not tell a track that was stopped and started again from one that kept
	// playing, but a restart would add a second voice.
	EXPECT_EQ(device.voices.size(), 1u) << "one voice from the loader into the book";
}

TEST_F(SceneSound, TheIntroRelaysReachItsMusic)
{
	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::CutSceneIndex));
	driver.Frames(2);
	auto* relay = SceneManager::ActiveScene().FindComponent<StartSound>();
	ASSERT_NE(relay, nullptr);
	ASSERT_NE(relay->changer, nullptr);
	EXPECT_EQ(relay->changer->source->clip, "ambient/intro_theme");
	relay->ChangeMusic("0;0,5");
	relay->ChangePitch(0.8f);
	// The new clip is looked for after some frames have run, not straight after the call.
	driver.Frames(6);
	EXPECT_EQ(relay->changer->source->clip, "ambient/tense_pad");
	EXPECT_FLOAT_EQ(relay->changer->source->pitch, 0.8f);
	relay->StopMusic();
	EXPECT_TRUE(relay->changer->IsStopped());
}

TEST_F(SceneSound, TheSpaceViewBringsItsTrackAndAWhisperAndLeavingItTheFacility)
{
	PersonsManager::createPerson();
	Prefs::SetInt("StartCutScene", 2);
	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::GameSceneNew));
	// The first card is on the table (showing it leaves the space view).
	driver.Seconds(3.f);
	ASSERT_EQ(device.Loops(), std::vector<std::string>{"ambient/facility_hum"});

	BlinkSystem::SetSpace(true);
	driver.Seconds(1.5f);
	EXPECT_EQ(device.Loops(), std::vector<std::string>{"ambient/void"});
	// The whisper is asked for through Played because it does not loop: the loops just checked
	// hold the void track alone.
	EXPECT_TRUE(device.Played("voice/whisper"));

	BlinkSystem::SetSpace(false);
	driver.Seconds(1.5f);
	EXPECT_EQ(device.Loops(), std::vector<std::string>{"ambient/facility_hum"});
}
