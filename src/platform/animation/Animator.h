#pragma once
// Plays an animator controller on its object: parameters by name, states that play clips,
// transitions on parameter conditions, events that call operations of the object's components,
// and root motion. The AnimationSystem advances every enabled animator once per frame, after
// the components' onFrame, by the scaled frame time (real time with useRealTime), so a paused
// game holds its animations; switching the component or its object off freezes it where it is.
//
// One frame of an animator, in this order:
//   1. the current state (and the state a cross-fade leaves) advance by frame time x speed;
//   2. the events passed on the way run (the state being left first), once per pass of a loop,
//      also when one frame jumps over them;
//   3. with applyRootMotion the root curves move the object by this frame's motion, turned
//      into the object's own frame; without it they set its local placement like other keys;
//   4. the first transition that holds fires: any-state ones first, then the current state's, in
//      file order; one whose target is already the current state is skipped. Its triggers are
//      used up; a trigger no transition uses stays set until one does or resetTrigger clears it;
//   5. the pose is put on the objects (a cross-fade mixes the two states by blend progress).
// A state starts at time 0 and its first frame fires the events at time 0. An event calls its
// operation (registered with ComponentRegistry::op) on every component of the animated object
// that has it; an event that no component receives is reported once.
//
// Parameters that the controller lacks, or of another type, are ignored with one warning per
// name; so are all of them while no controller is assigned.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationPose.h"
#include "platform/animation/AnimatorControllerRef.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class AnimationSystem;

class Animator : public Component {
    LV_COMPONENT(Animator)
    bool applyRootMotion = false;
    // Runs on unscaled time, for menus that animate while the game is paused.
    bool useRealTime = false;

    const AnimatorControllerRef& controller() const { return controller_; }
    // Starts the controller over from its default state with its default parameter values.
    void setController(AnimatorControllerRef controller);

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    // Any parameter by name, whatever its type, for tools that look on (the trace); false,
    // without a warning, when the controller has no such parameter or none is assigned.
    bool readParameter(std::string_view name, ParameterType& type, ParameterValue& value) const;

    // The state being played (the one being entered during a cross-fade); "" before the first
    // frame and when nothing plays.
    std::string currentStateName() const;
    bool isInState(std::string_view name) const;
    // Time in the current state in clip lengths: 0.5 halfway through the first pass, 2.25 a
    // quarter into the third; it goes on growing after a clip that does not loop has ended.
    // A state without a clip counts 1 s as its length.
    double normalizedTime() const;

    // One frame of the animator (the AnimationSystem calls it).
    void advance(double dt);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Playing {
        int state = -1;
        double time = 0;                          // play time of the state's clip, in clip seconds
        std::vector<Handle<SceneObject>> targets; // per track of the clip
    };

    bool ensureLoaded() const;
    AnimationSystem* system() const;
    const AnimatorState* stateOf(const Playing& p) const;
    void enter(int state, float blend);
    void bind(Playing& p);
    void step(Playing& p, double dt) const;
    void fireEvent(const AnimationClip& clip, const AnimationEvent& event);
    RootMotion motionOf(const Playing& p, double from) const;
    void moveByRootMotion(double leavingFrom, double currentFrom);
    const AnimationClip* clipOf(const Playing& p) const;
    float blendWeight() const;
    void takeTransition();
    void poseObjects();
    void setParameter(std::string_view name, ParameterType type, const ParameterValue& value);
    ParameterValue getParameter(std::string_view name, ParameterType type) const;
    void warnOnce(const std::string& key, const std::string& message) const;

    AnimatorControllerRef controller_;
    mutable bool loaded_ = false;
    mutable std::shared_ptr<const AnimatorController> asset_;
    mutable AnimatorParameters parameters_;
    mutable std::set<std::string> warned_;
    bool started_ = false;
    unsigned generation_ = 0; // bumped when the controller changes, to stop a frame midway
    Playing current_;
    Playing leaving_; // the state a cross-fade leaves; state -1 when none
    double blendElapsed_ = 0;
    double blendLength_ = 0;
    AnimationPose pose_;
};

} // namespace lv
