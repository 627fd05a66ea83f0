/*
 * The tests drive an AudioPlayer frame by frame over a scene and check what it asks of a recording
 * output. A test changes a source, calls Frame so the player acts on the change, then reads the
 * recorded voices. Voices are never removed from the record, so its size counts every start while
 * Playing tells what still sounds. The fixture gives each test one looping source in a freshly
 * reset scene.
 */
#include "platform/audio/AudioPlayer.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Records what it is asked to play; voices stay playing until stopped.
class FakeOutput : public AudioOutput {
public:
	struct Voice
	{
		std::string clip;
		float volume = 0.0f;
		bool loop = false;
		bool playing = true;
		float pitch = 1.0f;
	};
	std::vector<Voice> voices;

	int Play(const std::string& clip, float volume, bool loop) override
	{
		// The fields left out take their defaults, so a new voice is playing at pitch 1.
		voices.push_back({clip, volume, loop});
		// The voice number is an index into the list, and it stays valid because stopping only
		// clears a flag.
		return static_cast<int>(voices.size() - 1);
	}
	// `at` throws on a number that was never handed out, so a wrong voice cannot pass unnoticed.
	void Stop(int voice) override { voices.at(static_cast<std::size_t>(voice)).playing = false; }
	void SetVolume(int voice, float volume) override { voices.at(static_cast<std::size_t>(voice)).volume = volume; }
	void SetPitch(int voice, float pitch) override { voices.at(static_cast<std::size_t>(voice)).pitch = pitch; }
	bool IsPlaying(int voice) const override { return voices.at(static_cast<std::size_t>(voice)).playing; }
	void PlayMusic(const std::string&, float, bool) override {}
	void StopMusic() override {}

	// Clips come in the order they were started, and the tests compare that order too.
	std::vector<std::string> Playing() const
	{
		std::vector<std::string> clips;
		for (const Voice& voice : voices)
			if (voice.playing)
				clips.push_back(voice.clip);
		return clips;
	}
};

class BackendAudio : public ::testing::Test {
protected:
	void SetUp() override
	{
		SceneTestReset();
		source = scene().CreateObject("Speaker")->AddComponent<AudioSource>();
		source->clip = "music/room";
		source->loop = true;
	}
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }
	void Frame() { player.Render(scene()); }

	FakeOutput output;
	// Declared after the output it is built on, so it is constructed later and destroyed first.
	AudioPlayer player{output};
	AudioSource* source = nullptr;
};

}  // namespace

TEST_F(BackendAudio, PlayStartsTheClipOnceAndAReplayReplacesIt)
{
	// A clip and a loop flag alone start nothing; the source has to be told to play.
	Frame();
	EXPECT_TRUE(output.voices.empty());
	source->volume = 0.5f;
	source->Play();
	Frame();
	// The second frame would add a second voice if the player started the clip again on each
	// frame.
	Frame();
	ASSERT_EQ(output.voices.size(), 1u);
	EXPECT_EQ(output.voices[0].clip, "music/room");
	EXPECT_TRUE(output.voices[0].loop);
	EXPECT_FLOAT_EQ(output.voices[0].volume, 0.5f);

	source->volume = 0.25f;
	Frame();
	EXPECT_FLOAT_EQ(output.voices[0].volume, 0.25f);

	source->clip = "music/ending";
	source->Play();
	Frame();
	// The replay adds a second voice, so this also shows that the first one was stopped.
	EXPECT_EQ(output.Playing(), (std::vector<std::string>{"music/ending"}));
}

TEST_F(BackendAudio, OneShotsPlayOverTheClipAtTheirScale)
{
	source->Play();
	source->volume = 0.8f;
	Frame();
	source->PlayOneShot("ui/click", 0.5f);
	Frame();
	EXPECT_EQ(output.Playing(), (std::vector<std::string>{"music/room", "ui/click"}));
	// The source's volume times the scale of the shot: 0.8 * 0.5 = 0.4.
	EXPECT_FLOAT_EQ(output.voices[1].volume, 0.4f);
	// The source loops, but that must not carry over to the one-shot.
	EXPECT_FALSE(output.voices[1].loop);
}

// The player and the output live on through all the cases, so a voice left over from one case
// would break the count of one in the next.
TEST_F(BackendAudio, StopMuteHideAndDestroyEndTheVoice)
{
	struct Case
	{
		const char* name;
		void (*silence)(AudioSource&);
	};
	const Case cases[] = {
		{"stop", [](AudioSource& s) { s.Stop(); }},
		{"mute", [](AudioSource& s) { s.mute = true; }},
		{"hide", [](AudioSource& s) { s.gameObject().SetActive(false); }},
		{"disable", [](AudioSource& s) { s.SetEnabled(false); }},
		{"destroy", [](AudioSource& s) { s.GetScene().Destroy(&s.gameObject()); }},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		source->Play();
		Frame();
		ASSERT_EQ(output.Playing().size(), 1u);
		c.silence(*source);
		Frame();
		EXPECT_TRUE(output.Playing().empty());
		// Completes the pending destroy of the last case before the scene is reset.
		scene().FlushDestroyed();
		// Makes a new scene and source for the next case, since the current source may be hidden,
		// muted or destroyed by now.
		SetUp();
	}
}

TEST_F(BackendAudio, ClearStopsEverythingItStarted)
{
	source->Play();
	Frame();
	player.Clear();
	EXPECT_TRUE(output.Playing().empty());
}

TEST_F(BackendAudio, TheSoundSwitchSilencesEverySourceAndBringsBackTheLoops)
{
	source->Play();
	auto* clicks = scene().CreateObject("Button")->AddComponent<AudioSource>();
	Frame();
	player.SetMuted(true);
	Frame();
	EXPECT_TRUE(output.Playing().empty());
	clicks->PlayOneShot("ui/click");
	Frame();
	// The click must be dropped, not kept back: the checks after switching on would show it
	// otherwise.
	EXPECT_TRUE(output.Playing().empty()) << "a sound asked for while off is never heard";

	player.SetMuted(false);
	Frame();
	EXPECT_EQ(output.Playing(), (std::vector<std::string>{"music/room"})) << "the loop again, not the click";
	Frame();
	// One voice from before the switch and one for the restarted loop. A third would mean the
	// second frame started it again or the click came late.
	EXPECT_EQ(output.voices.size(), 2u) << "started once";
	clicks->PlayOneShot("ui/click");
	Frame();
	EXPECT_EQ(output.Playing(), (std::vector<std::string>{"music/room", "ui/click"}));
}

TEST_F(BackendAudio, PitchFollowsTheSourceWhilePlaying)
{
	source->pitch = 0.5f;
	source->Play();
	Frame();
	ASSERT_EQ(output.voices.size(), 1u);
	// A pitch set before the first frame must reach the voice as well as one changed later.
	EXPECT_FLOAT_EQ(output.voices[0].pitch, 0.5f);
	source->pitch = 1.25f;
	Frame();
	EXPECT_FLOAT_EQ(output.voices[0].pitch, 1.25f);
	EXPECT_EQ(output.voices.size(), 1u) << "the same voice goes on";
	source->PlayOneShot("ui/click");
	Frame();
	EXPECT_FLOAT_EQ(output.voices[1].pitch, 1.25f) << "a sound over the clip at the source's pitch";
}

TEST_F(BackendAudio, ALoopGoesOnUnbrokenWhenTheNextSourceStartsTheSameClip)
{
	source->Play();
	Frame();
	ASSERT_EQ(output.voices.size(), 1u);

	// The next scene's track: the same clip continues on its voice, at the new source's volume.
	scene().Destroy(&source->gameObject());
	// No frame runs between removing the old source and starting the next, so the player sees both
	// changes at once and can hand the voice over.
	scene().FlushDestroyed();
	auto* next = scene().CreateObject("NextSpeaker")->AddComponent<AudioSource>();
	next->clip = "music/room";
	next->loop = true;
	next->volume = 0.6f;
	next->Play();
	Frame();
	EXPECT_EQ(output.voices.size(), 1u) << "not started again";
	EXPECT_TRUE(output.voices[0].playing);
	// The voice is kept but takes the new source's volume, which shows that it now follows that
	// source.
	EXPECT_FLOAT_EQ(output.voices[0].volume, 0.6f);

	// Another clip: the old loop ends.
	scene().Destroy(&next->gameObject());
	scene().FlushDestroyed();
	auto* other = scene().CreateObject("OtherSpeaker")->AddComponent<AudioSource>();
	other->clip = "music/ending";
	other->loop = true;
	other->Play();
	Frame();
	// The handover depends on the clip: with a different one, the old voice must stop and a new
	// one start.
	EXPECT_EQ(output.Playing(), (std::vector<std::string>{"music/ending"}));
}
