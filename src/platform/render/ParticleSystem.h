#pragma once
// Moves every enabled ParticleEffect once per frame, after the components' onFrame hooks, by the
// frame time. Effects sign in when enabled and out when disabled or destroyed.
#include <vector>

#include "platform/core/Engine.h"

namespace lv {

class ParticleEffect;

class ParticleSystem : public EngineService {
public:
    explicit ParticleSystem(Engine& engine) : engine_(engine) {}

    void afterFrameHooks() override;

    void add(ParticleEffect* effect);
    void remove(ParticleEffect* effect);
    // Enabled effects in the order they were enabled.
    const std::vector<ParticleEffect*>& effects() const { return effects_; }

private:
    Engine& engine_;
    std::vector<ParticleEffect*> effects_;
};

} // namespace lv
