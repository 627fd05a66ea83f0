#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

#include <cstdint>
#include <vector>

namespace platform {

// One live particle, in world space: it keeps flying where it was thrown when the emitter moves.
struct Particle
{
	Vec3 position;
	Vec3 velocity;
	float age = 0.0f;
	float lifetime = 1.0f;
};

// Sparks, dust and prize bursts: an emitter at its object's place throwing particles in a cone around
// the object's up direction, each living for a while, its colour and size blending from start to end
// over its life. It advances on the frame clock while its object is shown; the renderer draws each
// particle as a square facing the camera. Its randomness is its own generator, seeded once from the
// effects' stream of Random, so effects on screen never shift the draws the game's rules make.
class ParticleSystem : public Component {
public:
	// Emission.
	bool playOnAwake = true;
	bool looping = true;
	// Seconds of emission of a system that does not loop.
	float duration = 1.0f;
	// Particles a second while playing.
	float rate = 10.0f;
	int maxParticles = 200;

	// Each particle: seconds it lives (each one between lifetime * (1 - lifetimeSpread) and lifetime),
	// its speed in world units a second, the cone it is thrown in (degrees from the object's up; 180
	// throws anywhere), the ball it starts in, and a pull that bends its path.
	float lifetime = 1.5f;
	float lifetimeSpread = 0.0f;
	float speed = 1.0f;
	float spreadAngle = 25.0f;
	float shapeRadius = 0.0f;
	Vec3 gravity;

	// Its look over its life: colour and size (world units) blend from start to end.
	Color startColor = Color::White();
	Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
	float startSize = 0.1f;
	float endSize = 0.1f;
	// Empty draws round dots with a soft edge.
	Sprite sprite;
	// Among the world's pictures, lines and particles, higher orders draw on top.
	int sortingOrder = 0;

	// Start or restart emitting; Stop lets the live particles finish, Clear removes them.
	void Play();
	void Stop();
	void Clear();
	// Throws count particles at once (a burst), playing or not.
	void Emit(int count);
	bool IsPlaying() const { return _playing; }
	// Playing, or particles still in the air.
	bool IsAlive() const { return _playing || !_particles.empty(); }

	// Advances by the given seconds: ages and moves the particles, drops the dead, emits the new.
	void Simulate(float seconds);
	const std::vector<Particle>& Particles() const { return _particles; }
	Color ColorOf(const Particle& particle) const;
	float SizeOf(const Particle& particle) const;

	void Awake() override;
	void Update() override;

private:
	float NextFloat();
	void EnsureSeeded();

	std::vector<Particle> _particles;
	std::uint64_t _random = 0;
	bool _seeded = false;
	bool _playing = false;
	// Seconds since Play, and the part of a particle owed to the next step.
	float _elapsed = 0.0f;
	float _owed = 0.0f;
};

}  // namespace platform
