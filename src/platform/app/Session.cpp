/*
 * Builds a run of the game in two stages and then advances it one frame at a time. The constructor
 * registers component types and connects the log, so that start() can report its failures; start()
 * adds the services to the engine in dependency order and loads the first scene last. The setters
 * for the sound output and the autopilot only matter before start(), which reads them once. After
 * that a host alternates finished() and frame(), both of which go by the engine's own clock and
 * quit flag.
 */
#include "platform/app/Session.h"

#include <algorithm>
#include <iostream>

#include "platform/app/PlatformModules.h"
#include "platform/app/Trace.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/FrameRateCap.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceService.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Joysticks.h"

#ifndef LV_DEFAULT_CONTENT_DIR
#define LV_DEFAULT_CONTENT_DIR "content"
#endif

namespace lv {

std::string defaultContentDir() {
    return LV_DEFAULT_CONTENT_DIR;
}

// The engine is made in the initializer list because setUpLog() already needs its log. The
// platform's types are registered ahead of the game's, and an empty registerGame is accepted.
Session::Session(AppOptions options, GameRegistration registerGame)
    : options_(std::move(options)), engine_(std::make_unique<Engine>()) {
    registerPlatformComponents(registry_);
    if (registerGame) registerGame(registry_);
    if (options_.contentDir.empty()) options_.contentDir = defaultContentDir();
    setUpLog();
}

Session::~Session() = default;

void Session::setUpLog() {
    Log& log = engine_->log();
    // Builds a sink that keeps a reference to the stream, not a copy, which is why the log file is
    // a member and not a local. Info lines go out bare; other levels get their name in front.
    auto writeTo = [](std::ostream& out) {
        return [&out](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) out << logLevelName(level) << ": ";
            out << text << '\n';
        };
    };
    if (options_.logFile == "-") {
        log.addSink(writeTo(std::cout));
        // Someone is watching the console: say where the game is, as the trace does.
        engine_->onSceneActivated([engine = engine_.get()](const SceneInfo& s) {
            std::cout << "[" << engine->time().realTime << " s] scene " << s.index << ": " << s.name << '\n';
        });
    } else if (!options_.logFile.empty()) {
        // An earlier log of the same name is emptied. A file that cannot be opened is reported but
        // does not stop the run.
        logFile_.open(options_.logFile, std::ios::trunc);
        if (logFile_)
            log.addSink(writeTo(logFile_));
        else
            std::cerr << "cannot write the log file " << options_.logFile << '\n';
        // Warnings and worse also go to the console, whether or not the file could be opened.
        log.addSink(writeTo(std::cerr), LogLevel::Warning);
    } else {
        // The game's own log lines are development output: without --log only problems show.
        log.addSink(writeTo(std::cerr), LogLevel::Warning);
    }
}

// On failure the services added so far stay in the engine; the caller gets false and reads
// startFailureStatus().
bool Session::start() {
    Engine& e = *engine_;
    Log& log = e.log();
    // Without a seed the generator starts from 0, so such runs draw the same random sequence.
    e.random().reseed(options_.seed.value_or(0));

    content_ = e.addService(std::make_unique<Content>(e, options_.contentDir, registry_));
    addPlatformAssetKinds(*content_);
    e.setSceneSource(content_);

    const std::filesystem::path data =
        options_.dataDir.empty() ? defaultDataFolder("Lanternvale") : std::filesystem::path(options_.dataDir);
    e.addService(std::make_unique<Storage>(data, log));
    e.addService(std::make_unique<FrameRateCap>(options_.fpsCap));
    auto* device = e.addService(std::make_unique<DeviceService>(
        e, options_.systemLanguage.empty() ? systemLanguage() : options_.systemLanguage));
    device->setOpensBrowser(!options_.headless);

    // The factory is called here, once, and a null output is passed on when none was set. The
    // script, the recorder and the autopilot below all need the services this returns.
    services_ = addPlatformServices(e, *content_, options_, audioOutput_ ? audioOutput_(log) : nullptr);
    if (!options_.inputScript.empty() && !playScript()) return false;
    if (!options_.recordScript.empty()) {
        auto* recorder = e.addService(std::make_unique<InputRecorder>(e, *services_.input));
        std::string error;
        if (!recorder->recordTo(options_.recordScript, error)) {
            log.error("cannot record input: " + error);
            return false;
        }
    }

    if (options_.autoplay) {
        if (!autopilotFactory_) {
            log.error("--autoplay: this build has no built-in player");
            return false;
        }
        // The engine owns the autopilot; the plain pointer is kept so exitStatus() can ask it for
        // the verdict.
        autopilot_ = e.addService(autopilotFactory_(e, services_));
    }

    // Opened after the platform services, because the trace looks up the audio system, and before
    // the scene loads, so that the first scene's activation is written too.
    if (!options_.traceFile.empty()) {
        auto trace = std::make_unique<Trace>();
        if (!trace->open(options_.traceFile, e, registry_, options_.watches)) {
            log.error("cannot write the trace file " + options_.traceFile);
            return false;
        }
        e.addService(std::move(trace));
    }
    if (content_->sceneCount() == 0) {
        log.error("no scenes: " + options_.contentDir + "/build.json is missing or empty");
        return false;
    }
    return e.loadSceneNow(options_.scene);
}

// Checks the joystick names in addition to what the loader reports, so one run shows all of these
// problems together. Nothing is played unless the whole script is sound.
bool Session::playScript() {
    ParsedScript script = loadInputScript(options_.inputScript);
    for (const ScriptEvent& e : script.events)
        if (const auto* push = std::get_if<JoystickPush>(&e.action);
            push && !Joysticks::isKnownName(push->name))
            script.problems.push_back({e.line, "unknown joystick \"" + push->name + "\" (expected one of " +
                                                   Joysticks::knownNames() + ")"});
    std::stable_sort(script.problems.begin(), script.problems.end(),
                     [](const ScriptProblem& a, const ScriptProblem& b) { return a.line < b.line; });
    if (!script.problems.empty()) {
        for (const ScriptProblem& p : script.problems)
            engine_->log().error(describeProblem(options_.inputScript, p));
        startFailureStatus_ = 2;
        return false;
    }
    engine_->addService(std::make_unique<ScriptPlayer>(*engine_, *services_.input, std::move(script.events),
                                                       options_.inputScript));
    return true;
}

void Session::frame(double realDelta) {
    engine_->runFrame(realDelta);
}

bool Session::finished() const {
    const Time& t = engine_->time();
    if (engine_->quitRequested()) return true;
    // A limit of 0 frames is met before the first frame is run.
    if (options_.frames && t.frame >= uint64_t(*options_.frames)) return true;
    // The small margin absorbs rounding in a clock built from many steps: ten steps of 0.1 add up
    // to 0.9999999999999999, which would otherwise cost a limit of 1 second an extra frame.
    if (options_.seconds && t.realTime + 1e-9 >= *options_.seconds) return true;
    return false;
}

} // namespace lv
