#include "platform/render/ParticleSystem.h"
#include "platform/random/Random.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class BackendParticleSystem : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	ParticleSystem* Make(const char* name = "Sparks")
	{
		auto* system = SceneManager::ActiveScene().CreateObject(name)->AddComponent<ParticleSystem>();
		// Idle until the test starts it.
		system->Stop();
		return system;
	}

	// A burst of a wide cone of sparks, run for a second of frames; the positions it leaves.
	std::vector<Vec3> Run(std::uint64_t seed)
	{
		Random::Seed(seed);
		ParticleSystem* system = Make();
		system->rate = 40.0f;
		system->spreadAngle = 120.0f;
		system->shapeRadius = 0.3f;
		system->lifetime = 2.0f;
		system->lifetimeSpread = 0.5f;
		system->gravity = {0.0f, -9.8f, 0.0f};
		system->Play();
		for (int frame = 0; frame < 60; ++frame)
			system->Simulate(1.0f / 60.0f);
		std::vector<Vec3> positions;
		for (const Particle& particle : system->Particles())
			positions.push_back(particle.position);
		SceneManager::ActiveScene().Destroy(&system->gameObject());
		return positions;
	}
};

}  // namespace

TEST_F(BackendParticleSystem, TheSameSeedThrowsTheSameParticles)
{
	const std::vector<Vec3> first = Run(42);
	ASSERT_FALSE(first.empty());
	EXPECT_EQ(Run(42), first);
	EXPECT_NE(Run(43), first);
}

TEST_F(BackendParticleSystem, ThrowingParticlesLeavesTheGamesDrawsAsTheyWere)
{
	Random::Seed(7);
	const int expected = Random::Range(0, 1 << 30);
	ASSERT_FALSE(Run(7).empty());
	// Run reseeds with the same seed, so the game's next draw is the first of the seed's.
	EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

TEST_F(BackendParticleSystem, EmitsAtItsRateAndDropsParticlesAtTheEndOfTheirLife)
{
	ParticleSystem* system = Make();
	system->rate = 30.0f;
	system->lifetime = 0.45f;
	system->Play();
	system->Simulate(0.1f);
	EXPECT_EQ(system->Particles().size(), 3u);
	for (int step = 0; step < 20; ++step)
		system->Simulate(0.1f);
	// Five steps' worth are alive at any time (ages 0 to 0.4).
	EXPECT_EQ(system->Particles().size(), 15u);
	for (const Particle& particle : system->Particles())
		EXPECT_LT(particle.age, particle.lifetime);

	// Stopped, the ones in the air finish their lives; nothing new comes.
	system->Stop();
	EXPECT_TRUE(system->IsAlive());
	for (int step = 0; step < 5; ++step)
		system->Simulate(0.1f);
	EXPECT_TRUE(system->Particles().empty());
	EXPECT_FALSE(system->IsAlive());
}

TEST_F(BackendParticleSystem, OneThatDoesNotLoopEmitsForItsDurationAndNeverPastTheCap)
{
	ParticleSystem* system = Make();
	system->looping = false;
	system->duration = 0.25f;
	system->rate = 40.0f;
	system->lifetime = 5.0f;
	system->Play();
	for (int step = 0; step < 10; ++step)
		system->Simulate(0.1f);
	// 0.25 s of 40 a second.
	EXPECT_EQ(system->Particles().size(), 10u);
	EXPECT_FALSE(system->IsPlaying());

	ParticleSystem* capped = Make("Capped");
	capped->maxParticles = 4;
	capped->Emit(10);
	EXPECT_EQ(capped->Particles().size(), 4u);
	capped->Clear();
	EXPECT_FALSE(capped->IsAlive());
}

TEST_F(BackendParticleSystem, ParticlesFlyAlongTheObjectsUpAndBlendColourAndSizeOverTheirLife)
{
	ParticleSystem* system = Make();
	system->gameObject().SetPosition({1.0f, 2.0f, 3.0f});
	// Up turned to point along -x.
	system->gameObject().SetEulerAngles({0.0f, 0.0f, 90.0f});
	system->spreadAngle = 0.0f;
	system->speed = 2.0f;
	system->lifetime = 1.0f;
	system->startColor = {1.0f, 0.0f, 0.0f, 1.0f};
	system->endColor = {0.0f, 0.0f, 1.0f, 0.0f};
	system->startSize = 0.2f;
	system->endSize = 0.6f;
	system->Emit(1);
	ASSERT_EQ(system->Particles().size(), 1u);
	// Moving the emitter leaves the particle where it was thrown.
	system->gameObject().SetPosition({10.0f, 10.0f, 10.0f});
	system->Simulate(0.5f);

	const Particle& particle = system->Particles().front();
	EXPECT_NEAR(particle.position.x, 0.0f, 1e-4f);
	EXPECT_NEAR(particle.position.y, 2.0f, 1e-4f);
	EXPECT_NEAR(particle.position.z, 3.0f, 1e-4f);
	const Color mid = system->ColorOf(particle);
	EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
	EXPECT_NEAR(mid.b, 0.5f, 1e-4f);
	EXPECT_NEAR(mid.a, 0.5f, 1e-4f);
	EXPECT_NEAR(system->SizeOf(particle), 0.4f, 1e-4f);
}

TEST_F(BackendParticleSystem, RunsOnTheFrameClockWhileItsObjectIsShown)
{
	Scene& scene = SceneManager::ActiveScene();
	auto* system = scene.CreateObject("Dust")->AddComponent<ParticleSystem>();
	system->rate = 10.0f;
	system->lifetime = 10.0f;
	FrameLoop loop;
	for (int frame = 0; frame < 5; ++frame)
		loop.RunFrame(0.1f);
	// Played on waking; the frames' time brought it to about five particles.
	EXPECT_TRUE(system->IsPlaying());
	EXPECT_GE(system->Particles().size(), 4u);
	EXPECT_LE(system->Particles().size(), 5u);

	system->gameObject().SetActive(false);
	const std::vector<Particle> frozen = system->Particles();
	for (int frame = 0; frame < 5; ++frame)
		loop.RunFrame(0.1f);
	ASSERT_EQ(system->Particles().size(), frozen.size());
	for (std::size_t i = 0; i < frozen.size(); ++i)
		EXPECT_EQ(system->Particles()[i].age, frozen[i].age);
}
