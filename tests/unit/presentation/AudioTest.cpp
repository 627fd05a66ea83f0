/*
 * Plays short scenes through the ambient, music and voice components and checks what ends up on
 * their AudioSource: clip, volume, play count and last one-shot. The fixtures fill in the
 * components' fields by hand, and Driver then advances time, so a fade moves only when a test asks
 * for frames. The active scene, the preferences, the random generator and the static ambient and
 * sound-switch calls are shared by the whole process, which is why the setup resets and reseeds
 * them before a test builds anything. The sound-switch test adds a recording device behind
 * AudioPlayer to see what would be heard. The last tests leave the scene alone and compare clip
 * names with the content folder.
 */
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <locale.h>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioPlayer.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Driver.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/AmbientController.h"
#include "presentation/AudioContent.h"
#include "presentation/MusicChanger.h"
#include "presentation/Randomvoice.h"
#include "localization/SoundSetting.h"
#include "presentation/VoicesSystem.h"
#include "BuildPaths.h"

using platform::AudioSource;
using platform::Driver;
using platform::LogCapture;
using platform::Prefs;

namespace {

class AudioFixture : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The reset comes before anything is created, since objects placed in the active scene
		// earlier would not belong to the test. Preferences stay in memory, so a test neither
		// reads nor changes stored settings, and the fixed seed makes the random draws repeatable.
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(11);
	}
	void TearDown() override { platform::SceneTestReset(); }

	platform::Scene& scene() { return platform::SceneManager::ActiveScene(); }

	// The scene's "Audio" object with two ambient tracks, started by one frame.
	AmbientController& MakeAmbient(Driver& driver)
	{
		auto* object = scene().CreateObject("Audio");
		auto* ambient = object->AddComponent<AmbientController>();
		// The fields are filled before the first frame because the component starts on that frame
		// and reads them then. The default clip is entry 0 of the track list, so the current index
		// starts at 0, and 0 and 1 are the usable ids.
		ambient->_sceneAudioSource = object->AddComponent<AudioSource>();
		ambient->defaultClip = "ambient/hum";
		ambient->sounds = {"ambient/hum", "ambient/space"};
		ambient->randomSwipes = {"fx/swipe1", "fx/swipe2"};
		driver.Frames(1);
		return *ambient;
	}
};

using AudioAmbient = AudioFixture;

// The alias gives these tests a suite name of their own while they run on the plain fixture.
TEST_F(AudioAmbient, SceneStartsWithTheDefaultTrackLooping)
{
	Driver driver;
	AmbientController& ambient = MakeAmbient(driver);
	AudioSource& source = *ambient.GetSource();
	EXPECT_EQ(source.clip, "ambient/hum");
	EXPECT_TRUE(source.IsPlaying());
	EXPECT_TRUE(source.loop);
	EXPECT_FLOAT_EQ(source.volume, 1.f);
	EXPECT_EQ(ambient.CurrentClip(), 0);

	// A swipe plays over the track without replacing it.
	ambient.PlayRandomSwipe();
	EXPECT_TRUE(source.LastWasOneShot());
	// The draw may pick either swipe, so both are accepted, whatever the seed.
	EXPECT_TRUE(source.LastPlayed() == "fx/swipe1" || source.LastPlayed() == "fx/swipe2") << source.LastPlayed();
	EXPECT_FLOAT_EQ(source.LastVolumeScale(), 0.8f);
	EXPECT_EQ(source.clip, "ambient/hum");
}

TEST_F(AudioAmbient, AnotherTrackComesInAfterALinearOneSecondFade)
{
	// The volumes listed are those before the switch. With 0.25 s frames a one second fade takes
	// four: 0.75, 0.5, 0.25, and the fourth brings the new track. With 0.125 s frames it takes
	// seven steps and switches on the eighth, which shows that the fade follows time and not the
	// number of frames.
	struct Case {
		float frameSeconds;
		std::vector<float> fadeVolumes;
	};
	const Case cases[] = {
		{0.25f, {0.75f, 0.5f, 0.25f}},
		{0.125f, {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f}},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.frameSeconds);
		// Each case needs its own scene, or the ambient object of the round before would still be
		// there to answer the static SetClipById.
		platform::SceneTestReset();
		Driver driver(c.frameSeconds);
		AmbientController& ambient = MakeAmbient(driver);
		AudioSource& source = *ambient.GetSource();
		// The default track has already been started by now, so later counts are compared with
		// this baseline.
		const int plays = source.PlayCount();

		AmbientController::SetClipById(1);
		for(float expected : c.fadeVolumes)
		{
			driver.Frames(1);
			EXPECT_FLOAT_EQ(source.volume, expected);
			EXPECT_EQ(source.clip, "ambient/hum") << "the old track fades out first";
		}
		// This frame would bring the old track to zero. The new one starts at full volume in the
		// same frame, so there is no fade in.
		driver.Frames(1);
		EXPECT_EQ(source.clip, "ambient/space");
		EXPECT_FLOAT_EQ(source.volume, 1.f);
		EXPECT_EQ(source.PlayCount(), plays + 1);
		EXPECT_FALSE(source.LastWasOneShot());
		EXPECT_FALSE(ambient.IsFading());
		EXPECT_EQ(ambient.CurrentClip(), 1);

		driver.Frames(3);
		EXPECT_FLOAT_EQ(source.volume, 1.f) << "the fade is over";
		EXPECT_EQ(source.PlayCount(), plays + 1);
	}
}

TEST_F(AudioAmbient, TrackAlreadyPlayingOrUnknownChangesNothing)
{
	Driver driver(0.25f);
	AmbientController& ambient = MakeAmbient(driver);
	AudioSource& source = *ambient.GetSource();
	const int plays = source.PlayCount();
	LogCapture log;

	// Track 0 is the one playing, 2 is one past the end of the two-entry list and -1 lies below
	// it. Two frames after each request would already show a volume of 0.5 if a fade had begun.
	for(int id : {0, 2, -1})
	{
		SCOPED_TRACE(id);
		AmbientController::SetClipById(id);
		driver.Frames(2);
		EXPECT_FALSE(ambient.IsFading());
		EXPECT_FLOAT_EQ(source.volume, 1.f);
		EXPECT_EQ(source.clip, "ambient/hum");
		EXPECT_EQ(source.PlayCount(), plays);
	}
	EXPECT_TRUE(log.Contains("no ambient track 2"));
}

TEST_F(AudioAmbient, LastRequestDuringAFadeWins)
{
	Driver driver(0.25f);
	AmbientController& ambient = MakeAmbient(driver);
	AudioSource& source = *ambient.GetSource();
	const int plays = source.PlayCount();

	// The space view opens and closes within the second of the fade.
	AmbientController::SetClipById(1);
	// Two frames bring the volume to 0.5. The repeated request must not restart the fade, so the
	// next frame gives 0.25, and the return to track 0 arrives one frame before the switch would
	// happen.
	driver.Frames(2);
	AmbientController::SetClipById(1);
	driver.Frames(1);
	EXPECT_FLOAT_EQ(source.volume, 0.25f) << "asking again for the coming track keeps the fade going";
	AmbientController::SetClipById(0);
	// Eight frames are two seconds, twice the length of a fade, so a switch still pending would
	// have shown. The unchanged play count proves that the old track was kept and not started
	// afresh.
	driver.Frames(8);
	EXPECT_EQ(source.clip, "ambient/hum");
	EXPECT_FLOAT_EQ(source.volume, 1.f);
	EXPECT_EQ(source.PlayCount(), plays);
	EXPECT_EQ(ambient.CurrentClip(), 0);
}

class AudioMusic : public AudioFixture {
protected:
	MusicChanger& MakeChanger()
	{
		auto* object = scene().CreateObject("Music");
		auto* changer = object->AddComponent<MusicChanger>();
		changer->source = object->AddComponent<AudioSource>();
		changer->clips = {"music/intro", "music/tense", "music/dark"};
		changer->source->clip = "music/intro";
		// The test starts the first track itself; the changer is only asked to replace it.
		changer->source->Play();
		return *changer;
	}
};

TEST_F(AudioMusic, ChangeFadesOutSwitchesAndFadesInToTheTarget)
{
	// The text holds the track id, the speed and an optional target volume, which is 1 when left
	// out. Speed is volume per frame, not per second: "2;0,25;0,5" takes four frames from 1 down
	// to 0, then two up to 0.5.
	struct Case {
		const char* parametrs;
		float speed;
		float target;
	};
	const Case cases[] = {
		{"2;0.01", 0.01f, 1.f},
		{"2;0.01;0.5", 0.01f, 0.5f},
		{"2;0,25;0,5", 0.25f, 0.5f},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.parametrs);
		platform::SceneTestReset();
		Driver driver;
		MusicChanger& changer = MakeChanger();
		AudioSource& source = *changer.source;
		const int plays = source.PlayCount();
		changer.ChangeMusic(c.parametrs);
		ASSERT_TRUE(changer.IsChanging());

		// Out: the old track loses the speed each frame until it is silent.
		int frames = 0;
		float previous = source.volume;
		// The limit of 1000 frames ends the loop if the switch never comes; the assertion after it
		// then reports the failure.
		while(source.clip == "music/intro" && frames < 1000)
		{
			driver.Frames(1);
			++frames;
			// The frame of the switch is left out of the step check, because its volume already
			// belongs to the new track.
			if(source.clip == "music/intro")
			{
				EXPECT_NEAR(previous - source.volume, c.speed, 1e-4f);
				previous = source.volume;
			}
		}
		ASSERT_EQ(source.clip, "music/dark");
		// About 100 frames for a speed of 0.01 and 4 for 0.25. One frame of slack is allowed
		// because repeated float subtraction may end just above zero and need another step.
		EXPECT_NEAR(frames, std::ceil(1.f / c.speed), 1.0);
		// The new track starts silent, and its rise begins with the next frame.
		EXPECT_FLOAT_EQ(source.volume, 0.f);
		EXPECT_EQ(source.LastPlayed(), "music/dark");
		EXPECT_EQ(source.PlayCount(), plays + 1);

		// In: up by the speed each frame, never past the target, then exactly on it.
		frames = 0;
		previous = 0.f;
		while(changer.IsChanging() && frames < 1000)
		{
			driver.Frames(1);
			++frames;
			EXPECT_LE(source.volume, c.target);
			// The tolerance is a whole step, so a last step cut short by the target, or a closing
			// frame without movement, still passes.
			EXPECT_NEAR(source.volume - previous, changer.IsChanging() ? c.speed : 0.f, c.speed + 1e-4f);
			previous = source.volume;
		}
		EXPECT_FALSE(changer.IsChanging());
		// Compared exactly, unlike the other volumes: adding 0.01 a hundred times gathers rounding
		// error, so the volume has to be set to the target at the end.
		EXPECT_EQ(source.volume, c.target);
		EXPECT_NEAR(frames, std::ceil(c.target / c.speed), 2.0);
		driver.Frames(5);
		EXPECT_EQ(source.volume, c.target);
		EXPECT_EQ(source.PlayCount(), plays + 1);
	}
}

TEST_F(AudioMusic, ParametrsReadAsTheyAreWritten)
{
	// An empty expectation means the text is refused as a whole. Semicolons separate the fields,
	// which leaves the comma free as a decimal mark: "1;0,25;0,5" is track 1, speed 0.25, volume
	// 0.5. A missing speed, a fractional id, trailing characters, an empty or fourth field and a
	// speed that is not a number are all refused.
	struct Case {
		const char* text;
		std::optional<MusicChanger::Change> expected;
	};
	const Case cases[] = {
		{"0;0.5", MusicChanger::Change{0, 0.5f, 1.f}},
		{"1;0,25;0,5", MusicChanger::Change{1, 0.25f, 0.5f}},
		{" 2 ; 0.01 ; 0.5 ", MusicChanger::Change{2, 0.01f, 0.5f}},
		{"2;1", MusicChanger::Change{2, 1.f, 1.f}},
		{"", std::nullopt},
		{"1", std::nullopt},
		{"x;0.5", std::nullopt},
		{"1.5;0.5", std::nullopt},
		{"1;0.5x", std::nullopt},
		{"1;0.5;", std::nullopt},
		{"1;;0.5", std::nullopt},
		{"1;0.5;0.5;0.5", std::nullopt},
		{"1;nan", std::nullopt},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		const auto change = MusicChanger::ParseParametrs(c.text);
		// Stops the test on a mismatch, because the comparisons below read both optionals and need
		// both to hold a value.
		ASSERT_EQ(change.has_value(), c.expected.has_value());
		if(!change)
			continue;
		EXPECT_EQ(change->id, c.expected->id);
		EXPECT_FLOAT_EQ(change->speed, c.expected->speed);
		EXPECT_FLOAT_EQ(change->volume, c.expected->volume);
	}
}

TEST_F(AudioMusic, DecimalsReadTheSameUnderACommaLocale)
{
	// The number format of this thread, put back when the test ends.
	struct ThreadLocale {
		// Stays null when none of the names is installed, and the destructor then has nothing to
		// undo.
		locale_t locale = nullptr;
		locale_t previous = nullptr;
		~ThreadLocale()
		{
			if(!locale)
				return;
			// The thread must leave the locale before it is freed, since freeing one in use is
			// undefined. As a destructor this also runs when a failed assertion or the skip
			// returns early.
			uselocale(previous);
			freelocale(locale);
		}
	} thread;
	// Locale names differ between systems, so the first one that can be opened is taken. Only
	// number formatting is requested.
	for(const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
		if((thread.locale = newlocale(LC_NUMERIC_MASK, name, nullptr)))
			break;
	if(!thread.locale)
		GTEST_SKIP() << "no locale with a decimal comma is installed";
	thread.previous = uselocale(thread.locale);
	// Confirms that the comma is in force on this thread; without it the test could pass while
	// proving nothing.
	ASSERT_STREQ(std::localeconv()->decimal_point, ",");

	// A parser that followed the locale would stop at the point in "0.5" here, and at the comma in
	// "0,5" under the default locale. Both spellings must give one half.
	for(const char* text : {"1;0.5;0.5", "1;0,5;0,5"})
	{
		SCOPED_TRACE(text);
		const auto change = MusicChanger::ParseParametrs(text);
		ASSERT_TRUE(change);
		EXPECT_FLOAT_EQ(change->speed, 0.5f);
		EXPECT_FLOAT_EQ(change->volume, 0.5f);
	}
}

TEST_F(AudioMusic, UnusableChangeIsLoggedAndIgnored)
{
	Driver driver;
	MusicChanger& changer = MakeChanger();
	LogCapture log;
	// Track 3 is one past the last of three. A speed of zero would never finish a fade, and a
	// negative one would move away from silence. The last text cannot be read at all.
	for(const char* text : {"3;0.5", "-1;0.5", "1;0", "1;-0.5", "one;0.5"})
	{
		SCOPED_TRACE(text);
		changer.ChangeMusic(text);
		EXPECT_FALSE(changer.IsChanging());
	}
	// A few frames show that no refused request was kept for later.
	driver.Frames(3);
	EXPECT_EQ(changer.source->clip, "music/intro");
	EXPECT_FLOAT_EQ(changer.source->volume, 1.f);
	EXPECT_TRUE(log.Contains("no music track 3"));
	EXPECT_TRUE(log.Contains("cannot read \"one;0.5\""));
}

TEST_F(AudioMusic, StopFadesOutForGoodAndOutranksLaterChanges)
{
	Driver driver;
	MusicChanger& changer = MakeChanger();
	AudioSource& source = *changer.source;
	const int plays = source.PlayCount();
	changer.ChangeMusic("1;0.5");
	changer.StopMusic();
	// A hundred frames take the volume from 1 to 0.9, a step of 0.001 per frame. The pending
	// change would have dropped it by 0.5 in one frame, so the stop has replaced it.
	driver.Frames(100);
	EXPECT_NEAR(source.volume, 0.9f, 1e-4f);
	changer.ChangeMusic("2;0.5;1");
	// The remaining 0.9 needs about 900 frames at that pace. The volume then rests at zero, and
	// neither requested track has been started.
	driver.Frames(1000);
	EXPECT_FLOAT_EQ(source.volume, 0.f);
	EXPECT_EQ(source.clip, "music/intro");
	EXPECT_EQ(source.PlayCount(), plays);
}

// No Driver is used, so both values must be set within the call and not on the next frame.
TEST_F(AudioMusic, PitchAndLoudnessChangeAtOnce)
{
	MusicChanger& changer = MakeChanger();
	changer.ChangePitch(0.7f);
	changer.ChangeLoudness(0.3f);
	EXPECT_FLOAT_EQ(changer.source->pitch, 0.7f);
	EXPECT_FLOAT_EQ(changer.source->volume, 0.3f);
}

class AudioVoices : public AudioFixture {
protected:
	void SetUp() override
	{
		// The base setup has to run first, because it resets the scene in which the objects below
		// are created.
		AudioFixture::SetUp();
		auto* object = scene().CreateObject("Voices");
		voices = object->AddComponent<VoicesSystem>();
		voices->source = object->AddComponent<AudioSource>();
		// The picture sits on another object, and its sprite name decides whose voice list is
		// used. The lists hold three, two, one and no clips to cover the ordinary and the short
		// cases.
		voices->renderer = scene().CreateObject("CardSprite")->AddComponent<platform::Image>();
		voices->charactersSounds = {
			{"portraits/scientist", {"voice/sci1", "voice/sci2", "voice/sci3"}},
			{"portraits/guard", {"voice/guard1", "voice/guard2"}},
			{"portraits/lonely", {"voice/lonely"}},
			{"portraits/mute", {}},
		};
		voices->nullSounds = {"voice/null1", "voice/null2"};
	}
	VoicesSystem* voices = nullptr;
};

TEST_F(AudioVoices, CharacterNeverRepeatsTheLastClip)
{
	struct Case {
		const char* sprite;
		std::set<std::string> clips;
	};
	const Case cases[] = {
		{"portraits/scientist", {"voice/sci1", "voice/sci2", "voice/sci3"}},
		{"portraits/guard", {"voice/guard1", "voice/guard2"}},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.sprite);
		voices->renderer->sprite = c.sprite;
		std::set<std::string> heard;
		// The first draw only sets the clip to compare with. With two clips the draws must then
		// alternate; with three, each draw has two choices, and 300 draws are ample to hear them
		// all.
		std::string previous = voices->GetCharacterSound();
		for(int i = 0; i < 300; ++i)
		{
			const std::string clip = voices->GetCharacterSound();
			ASSERT_NE(clip, previous) << "draw " << i;
			ASSERT_TRUE(c.clips.count(clip)) << clip;
			EXPECT_EQ(voices->LastClip(), clip);
			heard.insert(clip);
			previous = clip;
		}
		EXPECT_EQ(heard, c.clips) << "every clip of the character is heard";
	}
}

TEST_F(AudioVoices, UnknownPictureDrawsFromTheNullClipsAndKeepsTheLast)
{
	voices->renderer->sprite = "portraits/guard";
	const std::string last = voices->GetCharacterSound();
	voices->renderer->sprite = "portraits/stranger";
	for(int i = 0; i < 20; ++i)
	{
		const std::string clip = voices->GetCharacterSound();
		EXPECT_TRUE(clip == "voice/null1" || clip == "voice/null2") << clip;
		// Draws from the null clips are not recorded as the last clip. If guard1 was heard before
		// the stranger, the guard must answer with guard2 afterwards.
		EXPECT_EQ(voices->LastClip(), last);
	}
	voices->renderer->sprite = "portraits/guard";
	EXPECT_NE(voices->GetCharacterSound(), last) << "the null clips do not reset the rule";
}

TEST_F(AudioVoices, ShortListsNeitherHangNorPlayNothingAsSomething)
{
	voices->renderer->sprite = "portraits/lonely";
	EXPECT_EQ(voices->GetCharacterSound(), "voice/lonely");
	EXPECT_EQ(voices->GetCharacterSound(), "voice/lonely") << "one clip can only repeat";

	voices->renderer->sprite = "portraits/mute";
	const int plays = voices->source->PlayCount();
	// A known picture with an empty list is not an unknown one: it stays silent and does not
	// borrow from the null clips.
	voices->CharacterSound();
	EXPECT_EQ(voices->source->PlayCount(), plays) << "no clip, no sound";
}

TEST_F(AudioVoices, OneShotsPlayAtTheirScale)
{
	voices->renderer->sprite = "portraits/guard";
	voices->CharacterSound();
	EXPECT_TRUE(voices->source->LastWasOneShot());
	EXPECT_EQ(voices->source->LastPlayed(), voices->LastClip());
	// The scale may exceed 1 and reaches the source without being cut down.
	EXPECT_FLOAT_EQ(voices->source->LastVolumeScale(), 2.5f);

	auto* whisperObject = scene().CreateObject("Whispers");
	auto* whispers = whisperObject->AddComponent<Randomvoice>();
	// No field links the two components and no frame is run, so RandomWhisper has to reach the
	// source of its own object by the time it is called.
	auto* source = whisperObject->AddComponent<AudioSource>();
	whispers->RandomWhisper();
	EXPECT_EQ(source->PlayCount(), 0) << "no whispers, no sound";
	whispers->whispers = {"fx/whisper1"};
	whispers->RandomWhisper();
	EXPECT_EQ(source->LastPlayed(), "fx/whisper1");
	EXPECT_FLOAT_EQ(source->LastVolumeScale(), 1.f);
}

// What the sound device is asked to play.
class RecordingOutput : public platform::AudioOutput {
public:
	// The two lists run in parallel, and a voice number is an index into both. Entries are never
	// removed, so a number stays valid and the size of the list counts all requests so far.
	std::vector<std::string> played;
	std::vector<bool> playing;
	int Play(const std::string& clip, float, bool) override
	{
		played.push_back(clip);
		playing.push_back(true);
		return static_cast<int>(played.size()) - 1;
	}
	// A voice number that was never handed out makes at() throw, which fails the test.
	void Stop(int voice) override { playing.at(static_cast<std::size_t>(voice)) = false; }
	void SetVolume(int, float) override {}
	// A voice counts as playing until it is stopped; clips have no length here and do not end by
	// themselves.
	bool IsPlaying(int voice) const override { return playing.at(static_cast<std::size_t>(voice)); }
	void PlayMusic(const std::string&, float, bool) override {}
	void StopMusic() override {}
	int Sounding() const
	{
		int n = 0;
		for(bool p : playing)
			n += p ? 1 : 0;
		return n;
	}
};

using AudioSetting = AudioFixture;

TEST_F(AudioSetting, SoundOffMutesEverySourceOfTheSceneAndOnBringsItBack)
{
	EXPECT_TRUE(SoundSetting::IsSoundOn()) << "sound is on in a new game";
	Driver driver(0.25f);
	RecordingOutput output;
	platform::AudioPlayer player(output);
	// Rendering the player once per frame carries the state of the sources to the device, so a
	// change to the setting or a source needs a frame before the output shows it.
	driver.Loop().onRender = [&] { player.Render(scene()); };
	AmbientController& ambient = MakeAmbient(driver);
	auto* other = scene().CreateObject("Parametrs")->AddComponent<AudioSource>();
	driver.Frames(1);
	ASSERT_EQ(output.Sounding(), 1) << "the ambient track";

	SoundSetting::SetSoundOn(false);
	// The stored value is the reverse of the setting: 1 means that sound is off.
	EXPECT_EQ(Prefs::GetInt("SoundMute"), 1);
	driver.Frames(1);
	EXPECT_TRUE(ambient.GetSource()->mute);
	EXPECT_TRUE(other->mute);
	EXPECT_EQ(output.Sounding(), 0);
	// From here the number of requests must stand still, although two one-shots and a track change
	// are asked for.
	const std::size_t asked = output.played.size();
	other->PlayOneShot("fx/coin");
	ambient.PlayRandomSwipe();
	AmbientController::SetClipById(1);
	// Six frames of 0.25 s are 1.5 s, enough for the one second fade to finish while muted.
	driver.Frames(6);
	EXPECT_EQ(output.played.size(), asked) << "nothing reaches the device";
	EXPECT_EQ(ambient.GetSource()->clip, "ambient/space") << "the fade went on unheard";

	SoundSetting::Toggle();
	driver.Frames(1);
	EXPECT_FALSE(ambient.GetSource()->mute);
	EXPECT_FALSE(other->mute);
	// The device had stopped its voice, so the track is requested again, under the clip it changed
	// to in the meantime. The one-shots asked for while muted are not made up for.
	EXPECT_EQ(output.played.back(), "ambient/space") << "the looping track sounds again";
	EXPECT_EQ(output.Sounding(), 1);
	other->PlayOneShot("fx/coin");
	driver.Frames(1);
	EXPECT_EQ(output.played.back(), "fx/coin");
}

TEST(AudioContentClips, EveryNamedClipIsInTheContent)
{
	const std::filesystem::path audio = std::filesystem::path(DIRECTOR_CONTENT_DIR) / "audio";
	// A clip may be stored in either format, and its name carries no extension.
	for(const std::string& clip : AudioContent::AllClips())
		EXPECT_TRUE(std::filesystem::exists(audio / (clip + ".ogg")) || std::filesystem::exists(audio / (clip + ".wav")))
			<< clip;
}

// Every sound the code names by a literal ("fx/door") is a clip of the content; a picture of the same
// folder name ("ui/reticle") counts as found.
TEST(AudioContentClips, EveryClipTheCodeNamesIsInTheContent)
{
	const std::filesystem::path content = DIRECTOR_CONTENT_DIR;
	// The source folder is taken as a neighbour of the content folder. If it does not exist the
	// directory iterator throws, so the test cannot pass by scanning nothing.
	const std::filesystem::path sources = content.parent_path() / "Scripts";
	// Matches a quoted name of one known folder and one file: "fx/door" is found, while a deeper
	// path or a name put together at run time is not. The raw string needs its own delimiter
	// because the pattern contains a closing parenthesis followed by a quote.
	const std::regex literal(R"re("((?:sfx|fx|ui|ambient|voice|music)/[A-Za-z0-9_\-]+)")re");
	for(const auto& entry : std::filesystem::recursive_directory_iterator(sources))
	{
		if(entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
			continue;
		std::ifstream in(entry.path());
		// The extra parentheses around the first argument keep the line from being read as a
		// function declaration.
		const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		// The iterator refers to both the text and the expression, so both are named objects that
		// outlive the loop. The default-made iterator marks the end.
		for(std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
		{
			// Group 1 is the name without its quotes.
			const std::string name = (*it)[1];
			const bool found = std::filesystem::exists(content / "audio" / (name + ".ogg"))
				|| std::filesystem::exists(content / "audio" / (name + ".wav"))
				|| std::filesystem::exists(content / "art" / (name + ".svg"))
				|| std::filesystem::exists(content / "art" / (name + ".png"));
			EXPECT_TRUE(found) << name << " named in " << entry.path().filename().string();
		}
	}
}

TEST(AudioContentClips, CharactersSpeakWithTheVoiceOfTheirKind)
{
	// Three of the pictures begin with "Orvan" and yet have different kinds, so that beginning
	// alone does not settle the voice.
	const std::pair<const char*, const char*> cases[] = {
		{"portraits/Gen_Security", "guard"},
		{"portraits/OrvanScientist", "scientist"},
		{"portraits/Psy_Medic", "medic"},
		{"portraits/Orvan_173", "creature"},
		{"portraits/Orvan_079-1", "machine"},
		{"portraits/President", "official"},
		{"portraits/Nobody", ""},
	};
	for(const auto& [portrait, kind] : cases)
		EXPECT_EQ(AudioContent::VoiceKindOf(portrait), kind) << portrait;

	const auto items = AudioContent::CharacterSounds({"portraits/Gen_Security", "portraits/Nobody"});
	// Two pictures go in and one entry comes out. The assertion also guards the indexing below.
	ASSERT_EQ(items.size(), 1u) << "a picture without a kind falls to the null clips";
	EXPECT_EQ(items[0].sprite, "portraits/Gen_Security");
	EXPECT_GE(items[0].sounds.size(), 2u) << "a voice needs two clips to vary";
}

}  // namespace
