#pragma once
// Advances every enabled animator once per frame, after the components' onFrame
// (afterFrameHooks), in the order the animators were switched on. Add it before content
// wakes any scene: animators join it in onEnable. Clips and controllers come from the Content
// service through the library, and animation events find their operations in Content's registry.
#include <vector>

#include "platform/animation/AnimationLibrary.h"
#include "platform/core/Engine.h"

namespace lv {

class Animator;
class ComponentRegistry;

class AnimationSystem : public EngineService {
public:
    explicit AnimationSystem(Engine& engine);

    AnimationLibrary& library() { return library_; }
    // The registry of the loaded content, or null without content.
    const ComponentRegistry* registry() const;

    void add(Animator& animator);
    void remove(Animator& animator);

    void afterFrameHooks() override;

private:
    Engine& engine_;
    AnimationLibrary library_;
    // Switched-off animators leave a null, swept after the pass, so the list may change while an
    // animator's events run.
    std::vector<Animator*> animators_;
    bool holes_ = false;
};

} // namespace lv
