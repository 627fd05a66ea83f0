#include "platform/random/Random.h"

#include <chrono>
#include <random>

namespace platform {

std::uint64_t Random::_state[4] = {};
std::uint64_t Random::_effectState[4] = {};
std::uint64_t Random::_seed = 0;
bool Random::_seeded = false;

namespace {
std::uint64_t SplitMix(std::uint64_t& x)
{
	std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
	return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
	return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed)
{
	_seed = seed;
	std::uint64_t x = seed;
	for(auto& word : _state)
		word = SplitMix(x);
	for(auto& word : _effectState)
		word = SplitMix(x);
	_seeded = true;
}

std::uint64_t Random::CurrentSeed()
{
	EnsureSeeded();
	return _seed;
}

void Random::EnsureSeeded()
{
	if(_seeded)
		return;
	std::random_device device;
	std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device()
		^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
	Seed(seed);
}

// xoshiro256**: fast, and the same sequence on every platform for the same seed.
std::uint64_t Random::Next()
{
	EnsureSeeded();
	return Next(_state);
}

std::uint64_t Random::Next(std::uint64_t (&state)[4])
{
	const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
	const std::uint64_t t = state[1] << 17;
	state[2] ^= state[0];
	state[3] ^= state[1];
	state[1] ^= state[2];
	state[0] ^= state[3];
	state[2] ^= t;
	state[3] = Rotl(state[3], 45);
	return result;
}

namespace {
template <class Draw>
int UniformInt(int min, int max, Draw next)
{
	if(max <= min)
		return min;
	const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
	// Rejection keeps the draw exactly uniform. The game draws from the same few spans over and over,
	// so the bound of the last one is kept rather than divided out again.
	thread_local std::uint64_t lastSpan = 0;
	thread_local std::uint64_t lastLimit = 0;
	if(span != lastSpan)
	{
		lastSpan = span;
		lastLimit = UINT64_MAX - UINT64_MAX % span;
	}
	const std::uint64_t limit = lastLimit;
	std::uint64_t value;
	do
		value = next();
	while(value >= limit);
	return static_cast<int>(min + static_cast<std::int64_t>(value % span));
}
}  // namespace

int Random::Range(int min, int max)
{
	return UniformInt(min, max, [] { return Next(); });
}

int Random::EffectRange(int min, int max)
{
	EnsureSeeded();
	return UniformInt(min, max, [] { return Next(_effectState); });
}

float Random::Range(float min, float max)
{
	if(max <= min)
		return min;
	// 24 random bits over [0, 2^24] inclusive so that both ends can come out.
	const std::uint64_t steps = 1ull << 24;
	const std::uint64_t value = Next() % (steps + 1);
	return min + (max - min) * (static_cast<float>(value) / static_cast<float>(steps));
}

}  // namespace platform
