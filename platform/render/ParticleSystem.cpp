#include "platform/render/ParticleSystem.h"

#include "platform/random/Random.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {
	std::uint64_t SplitMix(std::uint64_t& x)
	{
		std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
		z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
		z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
		return z ^ (z >> 31);
	}
}

void ParticleSystem::Awake()
{
	if (playOnAwake)
		Play();
}

void ParticleSystem::Update()
{
	Simulate(Time::DeltaTime());
}

void ParticleSystem::Play()
{
	_playing = true;
	_elapsed = 0.0f;
	_owed = 0.0f;
}

void ParticleSystem::Stop()
{
	_playing = false;
}

void ParticleSystem::Clear()
{
	_particles.clear();
	_owed = 0.0f;
}

void ParticleSystem::EnsureSeeded()
{
	if (_seeded)
		return;
	// Two draws of the effects' stream make this system's seed; the game's own draws are left as they are.
	_random = (static_cast<std::uint64_t>(Random::EffectRange(0, INT_MAX)) << 31)
		^ static_cast<std::uint64_t>(Random::EffectRange(0, INT_MAX));
	_seeded = true;
}

float ParticleSystem::NextFloat()
{
	EnsureSeeded();
	return static_cast<float>(SplitMix(_random) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Emit(int count)
{
	const GameObject& object = gameObject();
	const Vec3 origin = object.Position();
	const Quat rotation = object.Rotation();
	const float cone = Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
	const float minCos = std::cos(cone);
	for (int i = 0; i < count && static_cast<int>(_particles.size()) < std::max(maxParticles, 0); ++i)
	{
		// A direction in the cone around up: the cosine uniform, so the cone is evenly covered.
		const float cosTheta = 1.0f - NextFloat() * (1.0f - minCos);
		const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
		const float phi = NextFloat() * 2.0f * 3.14159265f;
		const Vec3 direction = rotation * Vec3{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
		Particle particle;
		particle.position = origin;
		if (shapeRadius > 0.0f)
		{
			const Vec3 offset{NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f};
			particle.position += offset.Normalized() * (shapeRadius * std::cbrt(NextFloat()));
		}
		particle.velocity = direction * speed;
		particle.lifetime = std::max(1e-3f, lifetime * (1.0f - Mathf::Clamp01(lifetimeSpread) * NextFloat()));
		_particles.push_back(particle);
	}
}

void ParticleSystem::Simulate(float seconds)
{
	if (seconds <= 0.0f)
		return;
	for (Particle& particle : _particles)
	{
		particle.age += seconds;
		particle.velocity += gravity * seconds;
		particle.position += particle.velocity * seconds;
	}
	std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

	if (!_playing)
		return;
	// A system that does not loop emits for its duration, then stops once its last particle is gone.
	float emitting = seconds;
	if (!looping)
		emitting = std::clamp(duration - _elapsed, 0.0f, seconds);
	_elapsed += seconds;
	_owed += std::max(rate, 0.0f) * emitting;
	// The small allowance keeps sums of frame times a hair short of a whole particle from losing it.
	const int due = static_cast<int>(_owed + 1e-4f);
	_owed -= static_cast<float>(due);
	Emit(due);
	if (!looping && _elapsed >= duration)
		_playing = false;
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
	return Color::Lerp(startColor, endColor, Mathf::Clamp01(particle.age / particle.lifetime));
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
	return Mathf::LerpUnclamped(startSize, endSize, Mathf::Clamp01(particle.age / particle.lifetime));
}

}  // namespace platform
