#pragma once

#include <cstdint>

namespace platform {

// The one source of randomness of the game. Seedable, so a run can be reproduced (--seed N).
class Random {
public:
	// Reseed the generator; without a call it is seeded from the system at first use.
	static void Seed(std::uint64_t seed);
	// The seed in use (to print it, so any run can be replayed).
	static std::uint64_t CurrentSeed();

	// Uniform integer from min inclusive to max exclusive; returns min when max <= min.
	static int Range(int min, int max);
	// Uniform float over the closed range [min, max].
	static float Range(float min, float max);
	// As Range, from a stream of its own for what only colours a moment (a whisper, a sound drawn from
	// several) and was added after the game's draws were fixed: the game's own draws stay as they were
	// for a seed, and a run still replays exactly.
	static int EffectRange(int min, int max);

private:
	static std::uint64_t Next();
	static std::uint64_t Next(std::uint64_t (&state)[4]);
	static void EnsureSeeded();

	static std::uint64_t _state[4];
	static std::uint64_t _effectState[4];
	static std::uint64_t _seed;
	static bool _seeded;
};

}  // namespace platform
