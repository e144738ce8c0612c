/*
 * Forwards a parameter write to the animator behind the handle, looked up anew at each call, and
 * drops the write when the handle yields null.
 */
#include "player/AnimatorCalls.h"

#include "platform/animation/Animator.h"

namespace lv {

void setAnimatorBool(const Handle<Animator>& animator, std::string_view name, bool value) {
    if (Animator* a = animator.get()) a->setBool(name, value);
}

void setAnimatorFloat(const Handle<Animator>& animator, std::string_view name, float value) {
    if (Animator* a = animator.get()) a->setFloat(name, value);
}

void setAnimatorTrigger(const Handle<Animator>& animator, std::string_view name) {
    if (Animator* a = animator.get()) a->setTrigger(name);
}

} // namespace lv
