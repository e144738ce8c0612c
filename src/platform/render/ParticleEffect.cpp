/*
 * Makes, moves and ends the particles of one emitter. play() resets the random draws, the cycle
 * clock and the owed fraction and fires the first burst. After that simulate() ages and moves the
 * live particles before it adds new ones, so a newborn stays at its start point with age 0 until
 * the next frame. Bursts and the steady rate both go through emit(), which holds the particle cap.
 */
#include "platform/render/ParticleEffect.h"
#include "platform/content/Registry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace lv {

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& type) {
    // Bounds keep a typing slip in content from asking for billions of particles.
    type.LV_FIELD(rate)
        .within(0, 10000)
        .LV_FIELD(burstCount)
        .within(0, 10000)
        .LV_FIELD(lifetime)
        .within(0, 3600)
        .LV_FIELD(startSpeed)
        .LV_FIELD(spreadAngle)
        .LV_FIELD(radius)
        .LV_FIELD(gravityFactor)
        .LV_FIELD(startSize)
        .LV_FIELD(endSize)
        .LV_FIELD(startColour)
        .LV_FIELD(endColour)
        .LV_FIELD(maxParticles)
        .within(0, 10000)
        .LV_FIELD(looping)
        .LV_FIELD(duration)
        .within(0, 3600)
        .LV_FIELD(playOnCreate)
        .LV_FIELD(destroyWhenDone)
        .LV_FIELD(seed)
        .LV_FIELD(picture)
        .op("Play", &Self::play)
        .op("Stop", &Self::stop)
        .op("Clear", &Self::clear);
}

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleEffect::play() {
    // The detour through uint32_t keeps a negative seed within 32 bits: -1 becomes 4294967295.
    // Particles left from an earlier run are not removed here.
    random_.reseed(seed != 0 ? uint64_t(uint32_t(seed)) : engine().random().next());
    emitting_ = true;
    played_ = true;
    wasLooping_ = looping;
    cycleTime_ = 0;
    emitDebt_ = 0;
    emit(burstCount);
}

void ParticleEffect::stop() {
    emitting_ = false;
}

void ParticleEffect::clear() {
    particles_.clear();
}

float ParticleEffect::sizeOf(const Particle& p) const {
    return glm::mix(startSize, endSize, std::clamp(p.life(), 0.0f, 1.0f));
}

glm::vec4 ParticleEffect::colourOf(const Particle& p) const {
    return glm::mix(startColour, endColour, std::clamp(p.life(), 0.0f, 1.0f));
}

void ParticleEffect::emit(int count) {
    const SceneObject& o = object();
    const glm::vec3 origin = o.position();
    const glm::quat rotation = o.rotation();
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // At the cap the rest of the count is dropped, not postponed, since emitByRate() has already
    // taken it off the debt.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // Uniform over the spherical cap around +Z.
        const float cosTheta = 1 - random_.value() * (1 - cosSpread);
        // Rounding can push cosTheta just past 1 in size; the max keeps the root from giving NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        const float phi = random_.range(0.0f, glm::two_pi<float>());
        const glm::vec3 dir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle p;
        p.position = origin;
        if (radius > 0) {
            // Uniform within the sphere: a random direction and the cube root of a uniform radius.
            const float z = random_.range(-1.0f, 1.0f), a = random_.range(0.0f, glm::two_pi<float>());
            const float r = std::sqrt(1 - z * z);
            p.position +=
                glm::vec3(r * std::cos(a), r * std::sin(a), z) * (radius * std::cbrt(random_.value()));
        }
        p.velocity = rotation * dir * startSpeed;
        // Keeps the lifetime above zero, so a field value of 0 gives a particle that dies on its
        // next normal frame.
        p.lifetime = std::max(lifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleEffect::emitByRate(float seconds) {
    if (!emitting_) return;
    // Whole particles are emitted and the fraction is carried over. At rate 10 and 0.016 s a frame
    // the debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += std::max(rate, 0.0f) * seconds;
    const int n = int(std::floor(emitDebt_));
    emitDebt_ -= float(n);
    emit(n);
}

void ParticleEffect::simulate(float dt) {
    // Age and move what exists; order is kept so a run reads the same every time.
    const glm::vec3 gravity(0, -kGravity * gravityFactor, 0);
    // Survivors are moved down over the dead in place; kept never runs ahead of the particle being
    // read.
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (emitting_) {
        // Only a change from looping to not looping ends emission here; an effect that was not
        // looping when play() ran goes on to the end of its cycle.
        if (wasLooping_ && !looping) emitting_ = false;
        wasLooping_ = looping;
    }
    if (emitting_ && duration <= 0) {
        // No cycles: a looping effect streams at its rate, a non-looping one was a single burst.
        if (!looping) emitting_ = false;
        emitByRate(dt);
    }
    // Walks cycle boundaries inside this frame so bursts of a looping effect are not skipped.
    for (float remaining = dt; emitting_ && duration > 0 && remaining > 0;) {
        // With duration 5, cycleTime_ 4.99 and dt 0.03, the first step is 0.01 and ends the cycle,
        // a looping effect bursts, and the remaining 0.02 belongs to the new cycle.
        const float step = std::min(remaining, duration - cycleTime_);
        emitByRate(step);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ < duration - 1e-6f) continue;
        if (looping) {
            cycleTime_ = 0;
            emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
    // played_ keeps an effect that was never started from removing its object. This comes last
    // because the object may go away with the call.
    if (!isAlive() && played_ && destroyWhenDone) engine().destroy(&object());
}

void ParticleEffect::onCreate() {
    if (playOnCreate) play();
}

void ParticleEffect::onEnable() {
    if (auto* s = engine().service<ParticleSystem>()) s->add(this);
}

void ParticleEffect::onDisable() {
    if (auto* s = engine().service<ParticleSystem>()) s->remove(this);
}

void ParticleEffect::onDestroy() {
    // Signing out twice does no harm: remove() erases nothing when the effect is not in the list.
    onDisable();
}

} // namespace lv
