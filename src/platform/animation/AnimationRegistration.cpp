/*
 * Connects animation to the content system: the component type, the folders of its two asset
 * kinds, and a check that reads their files and joins the problems into one list, clips first.
 */
#include "platform/animation/AnimationRegistration.h"

#include "platform/animation/AnimationClipFile.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/content/ContentAssetCache.h"
#include "platform/content/Registry.h"

namespace lv {

void registerAnimationComponents(ComponentRegistry& registry) {
    registry.add<Animator>();
}

void addAnimationAssetKinds(Content& content) {
    content.addAssetKind("animation", "animations/clips", {".json"});
    content.addAssetKind("controller", "animations/controllers", {".json"});
}

std::vector<ContentProblem> checkAnimationAssets(const Content& content) {
    std::vector<ContentProblem> problems =
        checkContentAssets<AnimationClip>(content, "animation", loadAnimationClip);
    // Controllers go through loadAnimatorController directly and not through AnimationLibrary, so
    // no clips are attached to their states here.
    for (ContentProblem& p :
         checkContentAssets<AnimatorController>(content, "controller", loadAnimatorController))
        problems.push_back(std::move(p));
    return problems;
}

} // namespace lv
