/*
 * Keeps the list of switched-on animators and advances each by its own choice of real or scaled
 * time. Removal leaves a null and additions go to the end, so positions hold while a pass runs.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/content/Content.h"

namespace lv {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine), library_(engine) {}

const ComponentRegistry* AnimationSystem::registry() const {
    const Content* content = engine_.service<Content>();
    return content ? &content->registry() : nullptr;
}

void AnimationSystem::add(Animator& animator) {
    // Adding an animator twice has no effect, so it cannot advance twice in a frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    *it = nullptr;
    holes_ = true;
}

void AnimationSystem::afterFrameHooks() {
    const Time& time = engine_.time();
    // Animators switched on during the pass start with the next frame.
    const size_t n = animators_.size();
    // The loop uses an index because an addition may move the vector's storage. If the first of
    // three animators switches off the second, slot 1 becomes null and the third is still reached
    // at index 2.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->isActiveAndEnabled()) continue;
        const double dt = a->useRealTime ? time.realDelta : time.scaledDelta;
        engine_.guard(a, "animation", [&] { a->advance(dt); });
    }
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

} // namespace lv
