#pragma once
// What the app wires in for animation: the Animator type with its content fields, and the two
// asset kinds (clips in content/animations/clips/, controllers in content/animations/controllers/).
#include <vector>

namespace lv {

class ComponentRegistry;
class Content;
struct ContentProblem;

// Animator fields: "controller" (a controller name), "applyRootMotion", "useRealTime"; its
// enabled switch is the component's own "enabled".
void registerAnimationComponents(ComponentRegistry& registry);
void addAnimationAssetKinds(Content& content);
// Every problem of every clip and controller file, without playing any (the content check).
std::vector<ContentProblem> checkAnimationAssets(const Content& content);

} // namespace lv
