/*
 * Plays the game with one coroutine plan per scene. A scene's activation is only noted; the next
 * call of act, from the input feed, starts that scene's plan, and later calls resume it where it
 * last waited for a frame. The title and ending plans share progress_, which ends the run as a
 * success once it says the title is reached again. A plan's exception, or a scene without a plan,
 * ends it as a failure.
 */
#include "autoplay/Autoplay.h"

#include <iostream>

#include "platform/app/PlatformModules.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptTargets.h"
#include "platform/ui/Joysticks.h"

namespace lv::autoplay {

namespace {
// Scene indices of the build list as the game's flow uses them.
enum SceneIndex { kBoot, kTitle, kOpening, kMeadow, kValley, kGarden, kInterlude, kFinal, kEnding };
} // namespace

Autoplay::Autoplay(Engine& engine, const PlatformServices& services, std::ostream& out)
    : engine_(engine), report_(out) {
    auto* ui = engine.service<UiPresses>();
    if (!services.input || !services.joysticks || !ui) throw std::runtime_error("the game has no controls");
    bot_ = std::make_unique<Bot>(engine, *services.input, *services.joysticks, *ui, report_);
    engine.onSceneActivated([this](const SceneInfo& s) {
        pendingScene_ = s;
        sceneChanged_ = true;
    });
    // Just before the frame's input is sampled: the player reacts to what the last frame showed.
    feed_ = services.input->addFeed([this] { act(); });
}

void Autoplay::begin(const SceneInfo& scene) {
    report_.sceneStarted(scene.index, scene.name, engine_.time().realTime);
    // Drops the old plan's waiting handle before plan_ is replaced; otherwise act could later
    // resume a coroutine that is gone.
    bot_->takeWaiting();
    bot_->release();
    switch (scene.index) {
    case kBoot:
        plan_ = playBoot(*bot_);
        break;
    case kTitle:
        plan_ = playTitle(*bot_, progress_);
        break;
    case kOpening:
    case kInterlude:
        plan_ = playStory(*bot_);
        break;
    case kValley:
        plan_ = playRainbowValley(*bot_);
        break;
    case kGarden:
        plan_ = playMusicGarden(*bot_);
        break;
    case kEnding:
        plan_ = playEnding(*bot_, progress_);
        break;
    case kFinal:
        plan_ = playFinalScene(*bot_);
        break;
    case kMeadow:
        plan_ = playMeadow(*bot_);
        break;
    default:
        plan_ = Task();
        giveUp("no plan for scene " + std::to_string(scene.index) + " (" + scene.name + ")");
        return;
    }
    plan_.start();
}

void Autoplay::act() {
    if (state_ != State::Playing) return;
    try {
        // A new scene goes first: the handle still waiting belongs to the last scene's plan and
        // must not run in this one.
        if (sceneChanged_) {
            sceneChanged_ = false;
            begin(pendingScene_);
        } else if (auto waiting = bot_->takeWaiting()) {
            waiting.resume();
        }
        // Brings a failure inside the finished plan out to the catch below. A plan that ended well
        // just stays done until the next scene.
        if (state_ == State::Playing && plan_.valid() && plan_.done()) plan_.rethrow();
    } catch (const std::exception& e) {
        giveUp(e.what());
        return;
    }
    if (progress_.backAtTitle) {
        state_ = State::Finished;
        bot_->release();
        report_.summary(engine_.time().realTime, true);
        engine_.requestQuit();
    }
}

void Autoplay::giveUp(const std::string& why) {
    // Set first, so later calls of act return at once and the summary is written a single time.
    state_ = State::GaveUp;
    bot_->release();
    report_.milestone("stuck: " + why, engine_.time().realTime);
    report_.summary(engine_.time().realTime, false, why);
    engine_.requestQuit();
}

std::unique_ptr<Autopilot> makeAutoplay(Engine& engine, const PlatformServices& services) {
    return std::make_unique<Autoplay>(engine, services, std::cout);
}

} // namespace lv::autoplay
