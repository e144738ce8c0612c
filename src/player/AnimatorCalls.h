#pragma once
// Parameter writes on an animator that may be missing: a player without an animation controller
// is a content error reported once when it begins, not at every frame.
#include <string_view>

#include "platform/core/Handle.h"

namespace lv {

class Animator;

void setAnimatorBool(const Handle<Animator>& animator, std::string_view name, bool value);
void setAnimatorFloat(const Handle<Animator>& animator, std::string_view name, float value);
void setAnimatorTrigger(const Handle<Animator>& animator, std::string_view name);

} // namespace lv
