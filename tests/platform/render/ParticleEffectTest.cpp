/*
 * Drives the particle component through whole engine frames of 1/60 s and checks its counts,
 * lifetimes, emission shape, blending and repeatability. The fixture adds the particle service
 * before an effect exists, and makeEffect keeps the object inactive while a test sets the fields,
 * so play starts from the final values. Tests then advance time with run and read the component's
 * state. The determinism test builds a new engine for each run, so that only the seeds differ.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"

namespace lv {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Particles : ::testing::Test {
    Engine engine;
    Particles() { engine.addService(std::make_unique<ParticleSystem>(engine)); }

    ParticleEffect* makeEffect(const std::function<void(ParticleEffect&)>& setUp) {
        SceneObject* o = engine.createObject("Sparkles");
        o->setActive(false); // set fields before onCreate plays it, as the loader does
        auto* e = o->addComponent<ParticleEffect>();
        setUp(*e);
        o->setActive(true);
        return e;
    }
    void run(double seconds) {
        // Rounding keeps a small floating-point error in the division from dropping a frame: 0.5 s
        // gives 30 frames and 0.25 s gives 15.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            engine.runFrame(kFrame);
    }
};

TEST_F(Particles, CountsFollowRateBurstAndLifetime) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.rate = 30;
        e.burstCount = 12;
        e.lifetime = 1;
        e.duration = 10;
    });
    EXPECT_EQ(e->particleCount(), 12u); // the burst comes with play, before any frame
    run(0.5);
    // 30 per second for 0.5 s adds 15, and the burst of 12 is still younger than its 1 s lifetime.
    // The tolerance of one allows for an emission that falls on a frame boundary.
    EXPECT_NEAR(double(e->particleCount()), 12 + 15, 1);
    run(1.0); // the burst has died; a steady state of rate x lifetime remains
    EXPECT_NEAR(double(e->particleCount()), 30, 1);
}

TEST_F(Particles, SwitchingLoopingOffEndsTheEffectWhenItsLastParticleDies) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.rate = 50;
        e.lifetime = 0.5f;
        e.duration = 1;
        e.destroyWhenDone = true;
    });
    run(3); // several cycles: a looping effect never ends on its own
    EXPECT_TRUE(e->isAlive());
    // The last checks go through this handle because e dangles once the object is destroyed.
    const Handle<SceneObject> object(&e->object());

    e->looping = false;
    engine.runFrame(kFrame);
    EXPECT_FALSE(e->isEmitting());
    const size_t left = e->particleCount();
    EXPECT_GT(left, 0u);
    // Particles emitted just before looping was switched off have up to 0.5 s left. After 0.25 s
    // some have died but not all; the further 0.3 s outlasts the youngest.
    run(0.25);
    EXPECT_LT(e->particleCount(), left);
    EXPECT_TRUE(object);
    run(0.3);
    EXPECT_FALSE(object) << "destroyWhenDone removes the object once the last particle is gone";
}

TEST_F(Particles, NonLoopingEffectEmitsForItsDurationOnly) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.looping = false;
        e.rate = 20;
        e.duration = 0.5f;
        e.lifetime = 0.25f;
    });
    run(0.4);
    EXPECT_TRUE(e->isEmitting());
    // 0.6 s is past the 0.5 s duration, but the last particles live until about 0.75 s, so the
    // effect is alive without emitting. The next 0.3 s reaches 0.9 s, when they are gone.
    run(0.2);
    EXPECT_FALSE(e->isEmitting());
    EXPECT_TRUE(e->isAlive());
    run(0.3);
    EXPECT_FALSE(e->isAlive());
    EXPECT_EQ(e->particleCount(), 0u);
}

TEST_F(Particles, LoopingBurstsRepeatEachCycleEvenWhenAFrameSpansSeveral) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.rate = 0;
        e.burstCount = 5;
        e.lifetime = 10;
        e.duration = 0.1f;
        e.maxParticles = 1000;
    });
    engine.runFrame(0.3); // three cycle ends in one frame
    // One burst at play and one at each of the three cycle ends make 4 x 5 = 20; the 10 s lifetime
    // keeps them all alive.
    EXPECT_EQ(e->particleCount(), 20u);
}

TEST_F(Particles, MaxParticlesCapsTheCount) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.rate = 1000;
        e.burstCount = 50;
        e.maxParticles = 40;
        e.lifetime = 5;
    });
    // The cap already cuts the burst of 50 to 40. With a 5 s lifetime no place frees up during the
    // run, so the count stays put.
    EXPECT_EQ(e->particleCount(), 40u);
    run(0.5);
    EXPECT_EQ(e->particleCount(), 40u);
}

TEST_F(Particles, ParticlesLeaveWithinTheConeAndFallWithGravity) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.object().setEulerAngles({-90, 0, 0}); // forward points up
        e.burstCount = 200;
        e.maxParticles = 200;
        e.rate = 0;
        e.spreadAngle = 10;
        e.startSpeed = 2;
        e.gravityFactor = 1;
        e.lifetime = 5;
    });
    // The speed is 2, so y / 2 is the cosine of the angle from straight up. The spread of 10 is
    // thus the largest angle from the axis, not the full width of the cone; the small margin
    // absorbs rounding.
    const float cosLimit = std::cos(glm::radians(10.0f)) - 1e-4f;
    for (const Particle& p : e->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 2, 1e-4f);
        EXPECT_GE(p.velocity.y / 2, cosLimit);
    }
    run(1);
    for (const Particle& p : e->particles())
        EXPECT_LT(p.velocity.y, 0) << "a second of gravity outweighs 2 m/s up";
}

TEST_F(Particles, SizeAndColourBlendOverLife) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.startSize = 1;
        e.endSize = 0;
        e.startColour = {1, 0, 0, 1};
        e.endColour = {0, 0, 1, 0};
    });
    // Made by hand, so no frames are needed: age 0.5 of lifetime 2 is a quarter of a life, which
    // takes size, red and alpha from 1 towards 0 as far as 0.75.
    Particle p;
    p.lifetime = 2;
    p.age = 0.5f;
    EXPECT_FLOAT_EQ(e->sizeOf(p), 0.75f);
    EXPECT_FLOAT_EQ(e->colourOf(p).r, 0.75f);
    EXPECT_FLOAT_EQ(e->colourOf(p).a, 0.75f);
}

TEST_F(Particles, DisabledEffectHoldsStillAndDestroyedOneSignsOut) {
    ParticleEffect* e = makeEffect([](ParticleEffect& e) {
        e.rate = 100;
        e.lifetime = 5;
    });
    run(0.1);
    const size_t count = e->particleCount();
    e->setEnabled(false);
    // At 100 per second a running effect would add about 50 here, so an equal count shows that
    // emission stopped and the existing particles were kept.
    run(0.5);
    EXPECT_EQ(e->particleCount(), count);
    e->setEnabled(true);
    engine.destroy(&e->object());
    engine.runFrame(kFrame);
    EXPECT_TRUE(engine.service<ParticleSystem>()->effects().empty());
}

// The engine is reseeded before the effect is created and played, so that whatever the effect
// draws from it follows engineSeed. An effectSeed of 0 leaves the result to the engine's seed. The
// particles are returned by value because the engine dies with this scope.
std::vector<Particle> runSeeded(uint64_t engineSeed, int effectSeed) {
    Engine engine;
    engine.random().reseed(engineSeed);
    engine.addService(std::make_unique<ParticleSystem>(engine));
    SceneObject* o = engine.createObject("Fx");
    o->setActive(false);
    auto* e = o->addComponent<ParticleEffect>();
    e->rate = 40;
    e->radius = 0.5f;
    e->spreadAngle = 60;
    e->seed = effectSeed;
    o->setActive(true);
    for (int i = 0; i < 30; ++i)
        engine.runFrame(kFrame);
    return e->particles();
}

// Compares floats exactly, since equal seeds must repeat the same arithmetic. The size check also
// keeps the index within b.
bool samePositions(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position) return false;
    return true;
}

TEST(ParticleDeterminism, SameSeedsGiveTheSameParticles) {
    EXPECT_TRUE(samePositions(runSeeded(7, 0), runSeeded(7, 0)));
    EXPECT_FALSE(samePositions(runSeeded(7, 0), runSeeded(8, 0)));
    // An effect with its own seed ignores the engine's.
    EXPECT_TRUE(samePositions(runSeeded(7, 99), runSeeded(8, 99)));
}

} // namespace
} // namespace lv
