#pragma once
// The clips and controllers of the loaded content, parsed once and shared by every animator.
// A controller comes with its clips loaded; a controller whose file or any of whose clips is
// malformed is reported once and reads as null, and its animators play nothing.
#include <memory>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentAssetCache.h"

namespace lv {

class AnimationLibrary {
public:
    explicit AnimationLibrary(Engine& engine);

    std::shared_ptr<const AnimationClip> clip(std::string_view name);
    std::shared_ptr<const AnimatorController> controller(std::string_view name);

private:
    std::shared_ptr<const AnimatorController> loadController(const std::filesystem::path& file,
                                                             ContentFileReader& reader);

    Engine& engine_;
    ContentAssetCache<AnimationClip> clips_;
    ContentAssetCache<AnimatorController> controllers_;
};

} // namespace lv
