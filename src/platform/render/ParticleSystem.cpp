#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/render/ParticleEffect.h"

namespace lv {

void ParticleSystem::afterFrameHooks() {
    const float dt = float(engine_.time().frameTime());
    if (dt <= 0) return;
    // A snapshot: an effect that finishes may have its object destroyed, which signs it out.
    const std::vector<ParticleEffect*> now = effects_;
    for (ParticleEffect* e : now)
        if (std::find(effects_.begin(), effects_.end(), e) != effects_.end()) e->simulate(dt);
}

void ParticleSystem::add(ParticleEffect* effect) {
    if (std::find(effects_.begin(), effects_.end(), effect) == effects_.end()) effects_.push_back(effect);
}

void ParticleSystem::remove(ParticleEffect* effect) {
    effects_.erase(std::remove(effects_.begin(), effects_.end(), effect), effects_.end());
}

} // namespace lv
