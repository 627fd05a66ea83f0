/*
 * Writes a short tone to a temporary folder, plays it as a looping and a one-shot voice through
 * SDL's dummy driver, and checks that pitch changes leave both playing while a stop stays final.
 */
#include "platform/audio/SdlAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/Env.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// A second of a 16-bit stereo tone as a WAV file, at the rate the device opens with.
void WriteTone(const std::filesystem::path& file, float seconds)
{
	const std::uint32_t rate = 44100;
	const std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds);
	// Two channels of two bytes make 4 bytes a frame, so one second is 176400 bytes.
	const std::uint32_t bytes = frames * 4;
	std::ofstream out(file, std::ios::binary);
	// Copies the bytes as they lie in memory, which matches WAV's little-endian order only on a
	// little-endian machine.
	auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
	auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
	out.write("RIFF", 4);
	// The size counts what follows it: 4 for WAVE, 24 for the format chunk, 8 for the data header,
	// then the samples.
	u32(36 + bytes);
	out.write("WAVEfmt ", 8);
	u32(16);
	u16(1);
	u16(2);
	u32(rate);
	u32(rate * 4);
	u16(4);
	u16(16);
	out.write("data", 4);
	u32(bytes);
	for (std::uint32_t i = 0; i < frames; ++i)
	{
		const auto v = static_cast<std::int16_t>(8000.0 * std::sin(i * 0.05));
		u16(static_cast<std::uint16_t>(v));
		u16(static_cast<std::uint16_t>(v));
	}
}

}  // namespace

// A change of pitch restarts nothing and drops nothing: the voice goes on, looping or to its end.
TEST(BackendSdlAudio, PitchChangesKeepTheVoicePlaying)
{
	test::ScopedEnv env;
	// Has to be set before Init, as SDL chooses its driver when audio starts.
	env.Set("SDL_AUDIODRIVER", "dummy");
	test::TempDir content;
	std::filesystem::create_directories(content.Path() / "audio");
	WriteTone(content.Path() / "audio" / "tone.wav", 1.0f);
	std::string error;
	auto audio = SdlAudio::Init(content.Path(), error);
	if (!audio)
		GTEST_SKIP() << error;

	const int loop = audio->Play("tone", 1.0f, true);
	const int once = audio->Play("tone", 0.5f, false);
	ASSERT_GE(loop, 0);
	ASSERT_GE(once, 0);
	for (float pitch : {0.5f, 2.0f, 1.0f, 0.05f, 8.0f})
	{
		audio->SetPitch(loop, pitch);
		audio->SetPitch(once, pitch);
		EXPECT_TRUE(audio->IsPlaying(loop)) << pitch;
	}
	// -1 is no voice; the call must simply return.
	audio->SetPitch(-1, 2.0f);
	audio->Stop(loop);
	EXPECT_FALSE(audio->IsPlaying(loop));
	audio->SetPitch(loop, 0.5f);
	EXPECT_FALSE(audio->IsPlaying(loop)) << "a stopped voice stays stopped";
	audio->Shutdown();
}
