/*
 * Hands out clips and controllers by name from two asset caches. Loading a controller looks up the
 * clip of each state through the clip cache, so controllers that name the same clip go through the
 * same cache entry.
 */
#include "platform/animation/AnimationLibrary.h"

#include "platform/animation/AnimationClipFile.h"
#include "platform/content/JsonFile.h"

namespace lv {

// The controller loader captures this because attaching clips needs clips_, so the library has to
// stay at one address while it is in use.
AnimationLibrary::AnimationLibrary(Engine& engine)
    : engine_(engine), clips_("animation", "animation clip", loadAnimationClip),
      controllers_("controller", "animator controller",
                   [this](const std::filesystem::path& file, ContentFileReader& reader) {
                       return loadController(file, reader);
                   }) {}

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view name) {
    return clips_.get(engine_, name);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view name) {
    return controllers_.get(engine_, name);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::loadController(const std::filesystem::path& file,
                                                                           ContentFileReader& reader) {
    std::shared_ptr<AnimatorController> controller = loadAnimatorController(file, reader);
    if (!controller) return nullptr;
    for (size_t i = 0; i < controller->states.size(); ++i) {
        AnimatorState& state = controller->states[i];
        // A state may name no clip; it keeps a null clip and that is not a problem.
        if (state.clipName.empty()) continue;
        // The loop goes on after a failure, so each state with an unusable clip gets its own
        // report, such as "/states/2/clip" for the third state.
        state.clip = clip(state.clipName);
        if (!state.clip)
            reader.problem(jsonPointerAppend(jsonPointerAppend("/states", i), "clip"),
                           "the clip '" + state.clipName + "' cannot be played (see its own report)");
    }
    return controller;
}

} // namespace lv
