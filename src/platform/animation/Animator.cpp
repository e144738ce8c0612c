#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void Animator::describe(TypeBuilder<Animator>& type) {
    type.field("controller", &Self::controller_).LV_FIELD(applyRootMotion).LV_FIELD(useRealTime);
}

// --- Controller and parameters

void Animator::setController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    loaded_ = false;
    asset_.reset();
    parameters_.reset(nullptr);
    started_ = false;
    current_ = Playing{};
    leaving_ = Playing{};
    blendLength_ = blendElapsed_ = 0;
    // Tells an advance that is still running, when an event calls this, that its states are gone
    // and it must stop.
    ++generation_;
}

AnimationSystem* Animator::system() const {
    return engine().service<AnimationSystem>();
}

bool Animator::ensureLoaded() const {
    // A failed load is remembered as well: loaded_ with a null asset_ means there is nothing to
    // play, and no new attempt is made until setController.
    if (loaded_) return asset_ != nullptr;
    if (controller_.empty()) {
        loaded_ = true;
        return false;
    }
    AnimationSystem* animation = system();
    // loaded_ stays false here, so a later call tries again once the system exists.
    if (!animation) {
        warnOnce("system",
                 "animator on '" + object().path() + "': no AnimationSystem runs, so it plays nothing");
        return false;
    }
    loaded_ = true;
    asset_ = animation->library().controller(controller_.name);
    parameters_.reset(asset_.get());
    return asset_ != nullptr;
}

void Animator::warnOnce(const std::string& key, const std::string& message) const {
    // insert reports whether the key is new, so a message that would come up each frame is logged
    // once per key.
    if (warned_.insert(key).second) engine().log().warning(message);
}

void Animator::setParameter(std::string_view name, ParameterType type, const ParameterValue& value) {
    if (!ensureLoaded()) {
        // A controller that failed to load was reported already; say nothing more about it.
        if (controller_.empty())
            warnOnce("parameter " + std::string(name), "animator on '" + object().path() +
                                                           "' has no controller: parameter '" +
                                                           std::string(name) + "' is ignored");
        return;
    }
    const auto access = parameters_.set(name, type, value);
    if (access == AnimatorParameters::Access::Done) return;
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) of "'" + std::string.
    std::string quoted = "'";
    quoted.append(name).append("'");
    if (access == AnimatorParameters::Access::Unknown)
        warnOnce("parameter " + std::string(name), "animator on '" + object().path() + "': controller '" +
                                                       asset_->name + "' has no parameter " + quoted);
    else
        warnOnce("parameter " + std::string(name), "animator on '" + object().path() + "': " + quoted +
                                                       " is a " +
                                                       parameterTypeName(parameters_.find(name)->type) +
                                                       " parameter, not a " + parameterTypeName(type));
}

// Without a loaded controller the caller gets a default-constructed value.
ParameterValue Animator::getParameter(std::string_view name, ParameterType type) const {
    ParameterValue out;
    if (!ensureLoaded()) return out;
    if (parameters_.get(name, type, out) != AnimatorParameters::Access::Done)
        warnOnce("parameter " + std::string(name), "animator on '" + object().path() + "': no " +
                                                       parameterTypeName(type) + " parameter '" +
                                                       std::string(name) + "' to read");
    return out;
}

// Finds the type from the parameter itself, and an unknown name gives false without a warning.
bool Animator::readParameter(std::string_view name, ParameterType& type, ParameterValue& value) const {
    if (!ensureLoaded()) return false;
    const AnimatorParameter* p = parameters_.find(name);
    if (!p) return false;
    type = p->type;
    return parameters_.get(name, type, value) == AnimatorParameters::Access::Done;
}

void Animator::setBool(std::string_view name, bool value) {
    setParameter(name, ParameterType::Bool, {.flag = value});
}
bool Animator::getBool(std::string_view name) const {
    return getParameter(name, ParameterType::Bool).flag;
}
void Animator::setFloat(std::string_view name, float value) {
    setParameter(name, ParameterType::Float, {.number = value});
}
float Animator::getFloat(std::string_view name) const {
    return getParameter(name, ParameterType::Float).number;
}
void Animator::setInteger(std::string_view name, int value) {
    setParameter(name, ParameterType::Int, {.integer = value});
}
int Animator::getInteger(std::string_view name) const {
    return getParameter(name, ParameterType::Int).integer;
}
// A trigger uses the same flag as a bool; takeTransition passes the transition it takes to
// consumeTriggers.
void Animator::setTrigger(std::string_view name) {
    setParameter(name, ParameterType::Trigger, {.flag = true});
}
void Animator::resetTrigger(std::string_view name) {
    setParameter(name, ParameterType::Trigger, {.flag = false});
}

// --- States

const AnimatorState* Animator::stateOf(const Playing& p) const {
    // A negative state means that nothing plays in this record.
    if (!asset_ || p.state < 0) return nullptr;
    return &asset_->states[size_t(p.state)];
}

const AnimationClip* Animator::clipOf(const Playing& p) const {
    const AnimatorState* s = stateOf(p);
    return s ? s->clip.get() : nullptr;
}

std::string Animator::currentStateName() const {
    const AnimatorState* s = stateOf(current_);
    return s ? s->name : std::string();
}

bool Animator::isInState(std::string_view name) const {
    const AnimatorState* s = stateOf(current_);
    return s && s->name == name;
}

double Animator::normalizedTime() const {
    const AnimatorState* s = stateOf(current_);
    if (!s) return 0;
    // Counts passes: 3 s into a 2 s clip gives 1.5, and it is not wrapped for loops. A state
    // without a clip counts as 1 s long, so its exit times are in seconds.
    return current_.time / (s->clip ? double(s->clip->duration) : 1.0);
}

float Animator::blendWeight() const {
    // The share of the state being entered: 0.1 s into a 0.4 s blend gives 0.25. Without a blend
    // it is 1.
    return blendLength_ > 0 ? float(std::clamp(blendElapsed_ / blendLength_, 0.0, 1.0)) : 1.0f;
}

void Animator::enter(int state, float blend) {
    // A blend needs a state to leave, so the first state starts at full weight. At most two states
    // play at once: entering a third during a blend drops the one that was being left.
    if (blend > 0 && current_.state >= 0) {
        leaving_ = std::move(current_);
        blendLength_ = blend;
    } else {
        leaving_ = Playing{};
        blendLength_ = 0;
    }
    blendElapsed_ = 0;
    current_ = Playing{};
    current_.state = state;
    bind(current_);
}

// Looks the track objects up once on entry instead of each frame. Needs p.state to be set.
void Animator::bind(Playing& p) {
    p.targets.clear();
    const AnimationClip* clip = clipOf(p);
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        SceneObject* target = track.path.empty() ? &object() : object().findChild(track.path);
        if (!target)
            warnOnce("path " + clip->name + ":" + track.path,
                     "animation clip '" + clip->name + "' on '" + object().path() + "': no object '" +
                         track.path + "' below it; its keys are skipped");
        // A missing object gets an entry too, because poseObjects pairs targets[i] with tracks[i].
        p.targets.emplace_back(target);
    }
}

void Animator::step(Playing& p, double dt) const {
    // Time runs at the speed of the state: 0.1 s at speed 2 adds 0.2.
    if (const AnimatorState* s = stateOf(p)) p.time += dt * s->speed;
}

// --- The frame

void Animator::advance(double dt) {
    if (dt < 0 || !ensureLoaded()) return;
    // The loop below holds plain clip pointers that live through this controller's states.
    const std::shared_ptr<const AnimatorController> keep = asset_; // an event may swap the controller
    const unsigned generation = generation_;
    if (!started_) {
        started_ = true;
        enter(asset_->defaultState, 0);
    }
    // Events and root motion cover the span from these times to the stepped ones, so they are
    // taken before the step. A state just entered starts from 0, which lets an event at time 0
    // fire.
    const double leavingFrom = leaving_.time;
    const double currentFrom = current_.time;
    step(leaving_, dt);
    step(current_, dt);
    blendElapsed_ += dt;

    // An event may swap the controller or switch the animator off. The remaining events are then
    // skipped and advance returns without moving or posing anything.
    auto interrupted = [&] { return generation != generation_ || !isActiveAndEnabled(); };
    for (Playing* p : {&leaving_, &current_}) {
        const AnimationClip* clip = clipOf(*p);
        if (!clip) continue;
        const double from = p == &leaving_ ? leavingFrom : currentFrom;
        const double to = p->time;
        clip->forEachEventPassed(from, to, [&](const AnimationEvent& e) {
            if (!interrupted()) fireEvent(*clip, e);
        });
        if (interrupted()) return;
    }
    // Comes before the blend is closed, since the last frame of a blend still needs leaving_ and
    // its start time.
    if (applyRootMotion) moveByRootMotion(leavingFrom, currentFrom);
    if (blendLength_ > 0 && blendElapsed_ >= blendLength_) {
        leaving_ = Playing{};
        blendLength_ = 0;
    }
    // Posing comes after the transition, so a state entered without a blend shows its first pose
    // in this same frame. With a blend its weight starts at 0.
    takeTransition();
    poseObjects();
}

void Animator::fireEvent(const AnimationClip& clip, const AnimationEvent& event) {
    AnimationSystem* animation = system();
    const ComponentRegistry* registry = animation ? animation->registry() : nullptr;
    bool received = false;
    const std::string hook = "animation event " + event.operation;
    for (Component* c : object().getComponents<Component>()) {
        // Components that are not yet created are passed over. Several components on the object
        // may have the operation, and each of them is called.
        const OperationInfo* op =
            registry && c->created() ? registry->operation(*c, event.operation) : nullptr;
        if (!op) continue;
        received = true;
        engine().guard(c, hook.c_str(), [&] { op->call(*c, nullptr); });
    }
    if (!received)
        warnOnce("event " + clip.name + ":" + event.operation,
                 "animation event '" + event.operation + "' of clip '" + clip.name + "' on '" +
                     object().path() + "': no component there has that operation");
}

RootMotion Animator::motionOf(const Playing& p, double from) const {
    const AnimationClip* clip = clipOf(p);
    return clip ? clip->rootMotion(from, p.time) : RootMotion{};
}

void Animator::moveByRootMotion(double leavingFrom, double currentFrom) {
    RootMotion m = motionOf(current_, currentFrom);
    // During a blend both motions are mixed by weight: 1 unit from the state being left and 3 from
    // the one being entered give 1.5 at weight 0.25.
    if (leaving_.state >= 0) {
        const RootMotion l = motionOf(leaving_, leavingFrom);
        const float w = blendWeight();
        m.position = glm::mix(l.position, m.position, w);
        m.rotation = glm::slerp(l.rotation, m.rotation, w);
    }
    // No motion means no write to the object's transform.
    if (m.position == glm::vec3(0) && m.rotation == glm::quat(1, 0, 0, 0)) return;
    SceneObject& o = object();
    const glm::quat facing = o.rotation();
    // The motion is in the object's own frame, so facing turns it into the world: 2 along z on an
    // object turned 90 degrees about y moves it 2 along x. Normalizing keeps rounding errors from
    // piling up over many frames.
    o.setPositionAndRotation(o.position() + facing * m.position, glm::normalize(facing * m.rotation));
}

void Animator::takeTransition() {
    // The first transition in list order that fits wins, and the search ends there.
    for (const AnimatorTransition& t : asset_->transitions) {
        // A transition from any state is skipped when its target is already playing; otherwise it
        // would restart that state for as long as its conditions hold.
        if (t.from == AnimatorTransition::kAnyState ? t.to == current_.state : t.from != current_.state)
            continue;
        // An exit time of 0.75 on a 2 s clip lets the transition go from 1.5 s on.
        if (t.exitTime && normalizedTime() < *t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const TransitionCondition& c) { return parameters_.holds(c); }))
            continue;
        // Done after all conditions hold, so a transition that is turned down leaves its triggers
        // set.
        parameters_.consumeTriggers(t);
        enter(t.to, t.blend);
        return;
    }
}

void Animator::poseObjects() {
    pose_.clear();
    // The order matters: the state being left forms the base and the current one mixes over it.
    for (const Playing* p : {&leaving_, &current_}) {
        const AnimationClip* clip = clipOf(*p);
        if (!clip) continue;
        const float weight = p == &current_ ? blendWeight() : 1.0f;
        const float t = clip->clipTime(p->time);
        for (size_t i = 0; i < clip->tracks.size(); ++i) {
            const AnimationTrack& track = clip->tracks[i];
            SceneObject* target = p->targets[i].get();
            // Root curves are left out when root motion is on, because they have already moved the
            // object and would put it back at the clip's own position.
            if (!target || (applyRootMotion && track.isRoot())) continue;
            pose_.add(target, track.property, track.sample(t), weight);
        }
    }
    pose_.apply();
}

// --- Hooks

void Animator::onEnable() {
    if (AnimationSystem* animation = system()) animation->add(*this);
}

void Animator::onDisable() {
    if (AnimationSystem* animation = system()) animation->remove(*this);
}

// Removing again after onDisable does nothing, as the system no longer finds the animator in its
// list.
void Animator::onDestroy() {
    if (AnimationSystem* animation = system()) animation->remove(*this);
}

} // namespace lv
