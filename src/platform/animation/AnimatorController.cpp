/*
 * Turns an animator controller's JSON into an AnimatorController and reports what is wrong through
 * the ContentFileReader. Parameters are read first, then states, then transitions, because
 * conditions and transitions store indices into the lists before them. The helpers report a
 * problem and mostly carry on, so one pass can show several mistakes. The result is handed out
 * only when the reader is still free of problems at the end, so half-read entries do not get out.
 * Clips are looked up by name but not loaded here.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/content/FieldTraits.h"
#include "platform/content/JsonFile.h"

namespace lv {

namespace {

using Need = ContentFileReader::Need;

// Matches the exact lower-case word, so "Float" is refused; out stays untouched when nothing
// matches.
bool readParameterType(const std::string& name, ParameterType& out) {
    static const std::pair<const char*, ParameterType> names[] = {{"bool", ParameterType::Bool},
                                                                  {"float", ParameterType::Float},
                                                                  {"int", ParameterType::Int},
                                                                  {"trigger", ParameterType::Trigger}};
    for (const auto& [n, t] : names)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

// Adds the parameter only when its name is new and its type is known. A condition that names a
// dropped parameter is then reported as well.
void readParameter(const nlohmann::json& j, const std::string& path, AnimatorController& c,
                   ContentFileReader& r) {
    if (!r.object(j, path, {"name", "type", "default"})) return;
    AnimatorParameter p;
    std::string type;
    if (!r.member(j, path, "name", p.name, Need::Required) ||
        !r.member(j, path, "type", type, Need::Required))
        return;
    if (!readParameterType(type, p.type))
        return r.problem(jsonPointerAppend(path, "type"),
                         "'" + type + "' is not one of bool, float, int, trigger");
    // Lookup by name returns the first match, so a second parameter of this name could not be
    // reached.
    if (c.findParameter(p.name) >= 0) return r.problem(path, "a second parameter named '" + p.name + "'");
    // The default goes into the member that belongs to the type, the one later read for it;
    // without a default it stays false or 0. A trigger with a default is a problem, but the
    // trigger is still added so that conditions on it can be resolved.
    switch (p.type) {
    case ParameterType::Bool:
        r.member(j, path, "default", p.initial.flag, Need::Optional);
        break;
    case ParameterType::Float:
        r.member(j, path, "default", p.initial.number, Need::Optional);
        break;
    case ParameterType::Int:
        r.member(j, path, "default", p.initial.integer, Need::Optional);
        break;
    case ParameterType::Trigger:
        if (j.contains("default")) r.problem(jsonPointerAppend(path, "default"), "a trigger starts unset");
        break;
    }
    c.parameters.push_back(std::move(p));
}

// Only a missing or repeated name keeps the state out of the list. A bad clip or speed is reported
// and the state still added, so that transitions to it do not raise a second, misleading problem.
void readState(const nlohmann::json& j, const std::string& path, AnimatorController& c,
               ContentFileReader& r) {
    if (!r.object(j, path, {"name", "clip", "speed"})) return;
    AnimatorState s;
    if (!r.member(j, path, "name", s.name, Need::Required)) return;
    if (c.findState(s.name) >= 0) return r.problem(path, "a second state named '" + s.name + "'");
    // An empty clip name passes without a lookup, since it means a state that animates nothing.
    if (r.member(j, path, "clip", s.clipName, Need::Optional) && !s.clipName.empty() &&
        !r.hasAsset("animation", s.clipName))
        r.problem(jsonPointerAppend(path, "clip"), "no animation clip named '" + s.clipName + "'");
    if (r.member(j, path, "speed", s.speed, Need::Optional) && (s.speed < 0 || s.speed > 100))
        r.problem(jsonPointerAppend(path, "speed"), "a state plays at a speed from 0 to 100");
    c.states.push_back(std::move(s));
}

// The one test key a condition on a parameter of this type may carry.
void readCondition(const nlohmann::json& j, const std::string& path, const AnimatorController& c,
                   std::vector<TransitionCondition>& out, ContentFileReader& r) {
    if (!r.object(j, path, {"parameter", "is", "greater", "less", "equals"})) return;
    std::string name;
    if (!r.member(j, path, "parameter", name, Need::Required)) return;
    TransitionCondition cond;
    // The index is kept instead of the name, so the parameter list must be complete and keep its
    // order from here on.
    cond.parameter = c.findParameter(name);
    if (cond.parameter < 0)
        return r.problem(jsonPointerAppend(path, "parameter"), "no parameter named '" + name + "'");
    const ParameterType type = c.parameters[size_t(cond.parameter)].type;
    // Collects the test keys that are present, so that their number and their kind can be checked
    // together.
    std::vector<std::string> tests;
    for (const char* k : {"is", "greater", "less", "equals"})
        if (j.contains(k)) tests.push_back(k);
    const char* expected = type == ParameterType::Bool    ? "\"is\": true or false"
                           : type == ParameterType::Float ? "one of \"greater\", \"less\""
                           : type == ParameterType::Int   ? "one of \"equals\", \"greater\", \"less\""
                                                          : "no test (a trigger is simply set)";
    // A trigger takes no test key and the other types exactly one. A float with both "greater" and
    // "less" gives two tests and is refused. The order of the checks matters: tests[0] is read
    // only after the count and the empty() check have shown that it exists.
    const bool allowed = tests.size() == (type == ParameterType::Trigger ? 0u : 1u) &&
                         (tests.empty() || (type == ParameterType::Bool && tests[0] == "is") ||
                          (type == ParameterType::Float && tests[0] != "is" && tests[0] != "equals") ||
                          (type == ParameterType::Int && tests[0] != "is"));
    if (!allowed)
        return r.problem(path, std::string("a condition on the ") + parameterTypeName(type) + " '" + name +
                                   "' takes " + expected);
    if (type == ParameterType::Trigger) {
        cond.test = ConditionTest::TriggerSet;
    } else if (type == ParameterType::Bool) {
        bool is = true;
        if (!r.member(j, path, "is", is, Need::Required)) return;
        // {"is": false} becomes a test of its own, so a bool condition needs no threshold.
        cond.test = is ? ConditionTest::IsTrue : ConditionTest::IsFalse;
    } else {
        // The check above leaves exactly one key here, and "equals" can only have come through for
        // an int.
        const std::string& key = tests[0];
        cond.test = key == "greater" ? ConditionTest::Greater
                    : key == "less"  ? ConditionTest::Less
                                     : ConditionTest::Equals;
        if (type == ParameterType::Int) {
            int n = 0;
            if (!r.member(j, path, key, n, Need::Required)) return;
            // AnimatorParameters::holds converts the int parameter to float too, so both sides of
            // the comparison are rounded alike.
            cond.threshold = float(n);
        } else if (!r.member(j, path, key, cond.threshold, Need::Required)) {
            return;
        }
    }
    out.push_back(cond);
}

// Returns the state's index, kAnyState (-1) for an allowed "*", or -2 after a problem. The failure
// value must differ from -1, or a misspelt "from" would turn into a transition from any state.
int readStateName(const nlohmann::json& j, const std::string& path, const char* key,
                  const AnimatorController& c, bool allowAny, ContentFileReader& r) {
    std::string name;
    if (!r.member(j, path, key, name, Need::Required)) return -2;
    // Only "from" allows the wildcard; in "to" a "*" is looked up like an ordinary state name.
    if (allowAny && name == "*") return AnimatorTransition::kAnyState;
    const int state = c.findState(name);
    if (state < 0) r.problem(jsonPointerAppend(path, key), "no state named '" + name + "'");
    return state < 0 ? -2 : state;
}

void readTransition(const nlohmann::json& j, const std::string& path, AnimatorController& c,
                    ContentFileReader& r) {
    if (!r.object(j, path, {"from", "to", "conditions", "exitTime", "blend"})) return;
    AnimatorTransition t;
    t.from = readStateName(j, path, "from", c, true, r);
    t.to = readStateName(j, path, "to", c, false, r);
    // Tested after both names are read, so that mistakes in "from" and "to" are reported together.
    if (t.from == -2 || t.to == -2) return;
    // The result is kept because an empty condition list means something only if the list could be
    // read.
    const bool conditionsRead =
        r.list(j, path, "conditions", Need::Optional, [&](const nlohmann::json& cj, const std::string& cp) {
            readCondition(cj, cp, c, t.conditions, r);
        });
    float exitTime = 0;
    // Absence leaves the optional empty, which differs from an exit time of 0.
    if (j.contains("exitTime") && r.member(j, path, "exitTime", exitTime, Need::Required)) {
        if (exitTime < 0) r.problem(jsonPointerAppend(path, "exitTime"), "an exit time is 0 or more");
        t.exitTime = exitTime;
    }
    if (r.member(j, path, "blend", t.blend, Need::Optional) && t.blend < 0)
        r.problem(jsonPointerAppend(path, "blend"), "a blend lasts 0 s or more");
    // This asks whether an exit time is present, not whether it is above 0, so "exitTime": 0 is
    // enough for a transition without conditions.
    if (conditionsRead && t.conditions.empty() && !t.exitTime)
        r.problem(path, "a transition needs conditions or an exit time");
    c.transitions.push_back(std::move(t));
}

} // namespace

// Gives the same words that readParameterType accepts, so messages speak the language of the file;
// a new type needs an entry in both. The "?" is reached only by a value outside the enum.
const char* parameterTypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Float:
        return "float";
    case ParameterType::Int:
        return "int";
    case ParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

// The -1 for an unknown name equals AnimatorTransition::kAnyState, so a caller must test the
// result before storing it as a transition's "from".
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

std::shared_ptr<AnimatorController> readAnimatorController(const nlohmann::json& body, ContentFileReader& r) {
    auto c = std::make_shared<AnimatorController>();
    // The name comes from the file, not the JSON: Player.json gives "Player".
    c->name = std::filesystem::path(r.file()).stem().string();
    if (!r.object(body, "", {"parameters", "defaultState", "states", "transitions"})) return nullptr;
    r.list(body, "", "parameters", Need::Optional,
           [&](const nlohmann::json& j, const std::string& path) { readParameter(j, path, *c, r); });
    r.list(body, "", "states", Need::Required,
           [&](const nlohmann::json& j, const std::string& path) { readState(j, path, *c, r); });
    // Reported only if nothing went wrong before; otherwise the list may be empty just because its
    // entries were refused, and the message would mislead.
    if (c->states.empty() && r.ok()) r.problem("/states", "a controller needs at least one state");
    std::string defaultState;
    // A missing or empty defaultState keeps index 0, the first state. An unknown name stores -1,
    // but the problem reported with it makes the whole result null.
    if (r.member(body, "", "defaultState", defaultState, Need::Optional) && !defaultState.empty()) {
        c->defaultState = c->findState(defaultState);
        if (c->defaultState < 0) r.problem("/defaultState", "no state named '" + defaultState + "'");
    }
    r.list(body, "", "transitions", Need::Optional,
           [&](const nlohmann::json& j, const std::string& path) { readTransition(j, path, *c, r); });
    // The first transition that holds wins, so the order carries meaning and the partition must be
    // stable. Idle to Walk, * to Climb, Walk to Idle, * to Fall becomes * to Climb, * to Fall,
    // Idle to Walk, Walk to Idle.
    std::stable_partition(c->transitions.begin(), c->transitions.end(), [](const AnimatorTransition& t) {
        return t.from == AnimatorTransition::kAnyState;
    });
    // Entries with problems may be in the lists by now, so this check must come after all reading.
    if (!r.ok()) return nullptr;
    return c;
}

// A file that yields no body gives null, just like a body with problems; the reader tells what
// happened.
std::shared_ptr<AnimatorController> loadAnimatorController(const std::filesystem::path& file,
                                                           ContentFileReader& r) {
    auto body = r.load(file);
    return body ? readAnimatorController(*body, r) : nullptr;
}

} // namespace lv
