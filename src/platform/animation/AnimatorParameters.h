#pragma once
// The parameter values of one animator, starting from its controller's defaults, and the tests
// that transitions make on them.
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace lv {

class AnimatorParameters {
public:
    enum class Access { Done, Unknown, WrongType };

    void reset(const AnimatorController* controller);
    // A trigger is read and written as a flag.
    Access set(std::string_view name, ParameterType type, const ParameterValue& value);
    Access get(std::string_view name, ParameterType type, ParameterValue& out) const;
    // The named parameter of the controller, or nullptr when it has none.
    const AnimatorParameter* find(std::string_view name) const;

    bool holds(const TransitionCondition& condition) const;
    // A trigger is used up by the transition that fires on it.
    void consumeTriggers(const AnimatorTransition& transition);

private:
    Access locate(std::string_view name, ParameterType type, int& index) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<ParameterValue> values_;
};

} // namespace lv
