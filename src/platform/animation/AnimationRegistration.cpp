#include "platform/animation/AnimationRegistration.h"

#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"

namespace lv {

void registerAnimationComponents(ComponentRegistry& registry) {
    registry.add<Animator>("Animator")
        .field("controller", &Animator::controller_)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .field("useRealTime", &Animator::useRealTime);
}

void addAnimationAssetKinds(Content& content) {
    content.addAssetKind("animation", "animations/clips", {".json"});
    content.addAssetKind("controller", "animations/controllers", {".json"});
}

} // namespace lv
