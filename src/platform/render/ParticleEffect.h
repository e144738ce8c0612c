#pragma once
// A particle emitter. Particles live in world space: they leave the emitter along its forward
// axis within a cone and no longer follow it. The ParticleSystem service moves them once per
// frame by the frame time (so a time scale of 0 freezes them).
//
// Emission: burstCount particles at the start of each cycle, then `rate` per second. A looping
// effect starts a new cycle every `duration` seconds; a non-looping one emits for one cycle.
// Switching `looping` off while it plays stops emission at once; the effect then ends (isAlive()
// turns false) when its last particle dies, and with destroyWhenDone its object is removed.
//
// Random draws come from the effect's own generator, seeded with `seed`, or, when seed is 0, with
// a number drawn from the engine's generator when it starts playing: a run with the same engine
// seed looks the same every time.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/ui/PictureRef.h"

namespace lv {

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float life() const { return lifetime > 0 ? age / lifetime : 1.0f; } // 0 born ... 1 gone
};

class ParticleEffect : public Component {
    LV_COMPONENT(ParticleEffect)
    float rate = 10;         // particles per second
    int burstCount = 0;      // particles at the start of each cycle
    float lifetime = 1;      // seconds each particle lives
    float startSpeed = 1;    // metres per second
    float spreadAngle = 20;  // half-angle of the emission cone around forward, degrees
    float radius = 0;        // particles start anywhere within this sphere around the emitter
    float gravityFactor = 0; // times the world's gravity (9.81 m/s^2 down)
    float startSize = 0.2f;  // metres
    float endSize = 0.05f;
    glm::vec4 startColour{1};
    glm::vec4 endColour{1, 1, 1, 0};
    int maxParticles = 200;
    bool looping = true;
    float duration = 5; // seconds of one cycle
    bool playOnCreate = true;
    bool destroyWhenDone = false;
    int seed = 0;
    PictureRef picture; // empty: a soft round dot

    void play();
    // Stops emitting; live particles go on until they die.
    void stop();
    // Removes every particle at once.
    void clear();
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    float sizeOf(const Particle& p) const;
    glm::vec4 colourOf(const Particle& p) const;

    // Advances the effect by dt seconds (the ParticleSystem calls it).
    void simulate(float dt);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void emit(int count);
    void emitByRate(float seconds);

    std::vector<Particle> particles_;
    Random random_;
    bool emitting_ = false;
    bool wasLooping_ = true;
    bool played_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0; // fraction of a particle owed by the rate
};

} // namespace lv
