#pragma once
// Animator controller files: content/animations/controllers/<Name>.json, the asset kind
// "controller". A controller names its clips (asset kind "animation") by name.
//
//   {
//     "parameters": [{"name": "moveSpeed", "type": "float", "default": 0},   bool, float, int, trigger
//                    {"name": "triggerLedge", "type": "trigger"}],
//     "defaultState": "Idle",                          optional: the first state
//     "states": [{"name": "Idle", "clip": "PlayerIdle"},
//                {"name": "Climb", "clip": "PlayerClimb", "speed": 1.5}],    clip optional, speed 0...100
//     "transitions": [
//       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "moveSpeed", "greater": 0.1}]},
//       {"from": "*", "to": "Climb", "conditions": [{"parameter": "triggerLedge"}], "blend": 0.2},
//       {"from": "Climb", "to": "Idle", "exitTime": 1}
//     ]
//   }
//
// Conditions: a bool {"is": true|false}; a float {"greater": x} or {"less": x}; an int
// {"equals": n}, {"greater": n} or {"less": n}; a trigger has no test (it is set).
// "from": "*" is any state. exitTime (optional) is the state's normalized time from which the
// transition may fire; a transition without conditions needs one. blend (optional, seconds)
// cross-fades from the old state to the new one.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/content/ContentFileReader.h"

namespace lv {

enum class ParameterType { Bool, Float, Int, Trigger };
const char* parameterTypeName(ParameterType type);

// A parameter's value; only the member of its type is used (a trigger is a flag).
struct ParameterValue {
    bool flag = false;
    float number = 0;
    int integer = 0;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    ParameterValue initial;
};

enum class ConditionTest { IsTrue, IsFalse, Greater, Less, Equals, TriggerSet };

struct TransitionCondition {
    int parameter = -1; // index into the controller's parameters
    ConditionTest test = ConditionTest::TriggerSet;
    float threshold = 0; // floats and ints alike (ints are exact in a float up to 2^24)
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;
    float blend = 0;
};

struct AnimatorState {
    std::string name;
    std::string clipName;                      // empty: the state animates nothing
    std::shared_ptr<const AnimationClip> clip; // filled in by the library
    float speed = 1;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions; // any-state ones first, then in file order

    int findParameter(std::string_view name) const;
    int findState(std::string_view name) const;
};

// Null when the description has problems (all of them are in reader). Clips are named, not loaded.
std::shared_ptr<AnimatorController> readAnimatorController(const nlohmann::json& body,
                                                           ContentFileReader& reader);
std::shared_ptr<AnimatorController> loadAnimatorController(const std::filesystem::path& file,
                                                           ContentFileReader& reader);

} // namespace lv
