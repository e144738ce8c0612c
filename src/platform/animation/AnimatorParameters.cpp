/*
 * Keeps one animator's values in a list parallel to the controller's parameters, so one index
 * serves both. After reset, set and get find that index by name, while holds and consumeTriggers
 * take it from the condition. The controller is held by plain pointer and must outlive its use
 * here with its parameter list unchanged.
 */
#include "platform/animation/AnimatorParameters.h"

namespace lv {

// With null no name is found any more, so set and get answer Unknown.
void AnimatorParameters::reset(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters)
        values_.push_back(p.initial);
}

const AnimatorParameter* AnimatorParameters::find(std::string_view name) const {
    const int i = controller_ ? controller_->findParameter(name) : -1;
    return i < 0 ? nullptr : &controller_->parameters[size_t(i)];
}

// Writes index only on Done; the pointer's distance from the list's start is the index, 2 for the
// third parameter.
AnimatorParameters::Access AnimatorParameters::locate(std::string_view name, ParameterType type,
                                                      int& index) const {
    const AnimatorParameter* p = find(name);
    if (!p) return Access::Unknown;
    if (p->type != type) return Access::WrongType;
    index = int(p - controller_->parameters.data());
    return Access::Done;
}

AnimatorParameters::Access AnimatorParameters::set(std::string_view name, ParameterType type,
                                                   const ParameterValue& value) {
    int i = 0;
    const Access a = locate(name, type, i);
    if (a == Access::Done) values_[size_t(i)] = value;
    return a;
}

AnimatorParameters::Access AnimatorParameters::get(std::string_view name, ParameterType type,
                                                   ParameterValue& out) const {
    int i = 0;
    const Access a = locate(name, type, i);
    if (a == Access::Done) out = values_[size_t(i)];
    return a;
}

// The index is not checked: the condition must belong to the controller last given to reset.
bool AnimatorParameters::holds(const TransitionCondition& c) const {
    const ParameterValue& v = values_[size_t(c.parameter)];
    const bool isInt = controller_->parameters[size_t(c.parameter)].type == ParameterType::Int;
    const float number = isInt ? float(v.integer) : v.number;
    switch (c.test) {
    case ConditionTest::IsTrue:
    case ConditionTest::TriggerSet:
        return v.flag;
    case ConditionTest::IsFalse:
        return !v.flag;
    case ConditionTest::Greater:
        return number > c.threshold;
    case ConditionTest::Less:
        return number < c.threshold;
    case ConditionTest::Equals:
        return number == c.threshold;
    }
    return false;
}

// Clears only triggers this transition tests; bools and other triggers keep their values.
void AnimatorParameters::consumeTriggers(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions)
        if (c.test == ConditionTest::TriggerSet) values_[size_t(c.parameter)].flag = false;
}

} // namespace lv
