#pragma once
// One run of the game: the engine with every platform service, the content, the stores, the
// trace and the input script. The headless runner and the window both drive it frame by frame.
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/Autopilot.h"
#include "platform/app/PlatformModules.h"
#include "platform/app/WindowHost.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"

namespace lv {

class Trace;
class ScriptPlayer;

// Registers the game's own component types (the platform's are registered by the session).
using GameRegistration = std::function<void(ComponentRegistry&)>;

class Session : public WindowHost {
public:
    Session(AppOptions options, GameRegistration registerGame);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Where sound goes in a windowed game; set before start(). Without one the game is silent.
    using AudioOutputFactory = std::function<std::unique_ptr<AudioBackend>(Log&)>;
    void setAudioOutput(AudioOutputFactory factory) { audioOutput_ = std::move(factory); }

    // The built-in player that --autoplay starts; set before start().
    void setAutopilot(AutopilotFactory factory) { autopilotFactory_ = std::move(factory); }
    // What the run ends with: the autopilot's verdict when there is one, else 0.
    int exitStatus() const { return autopilot_ ? autopilot_->exitStatus() : 0; }
    bool autopiloted() const { return autopilot_ != nullptr; }

    // Sets everything up and loads the first scene; false (with the reason logged) when it can't.
    bool start();
    // The process's exit status after start() failed: 2 for a malformed input script, else 1.
    int startFailureStatus() const { return startFailureStatus_; }
    void frame(double realDelta) override;
    // The game asked to quit, or the run's --seconds / --frames are used up.
    bool finished() const override;

    Engine& engine() override { return *engine_; }
    Content& content() { return *content_; }
    const ComponentRegistry& registry() const { return registry_; }
    const AppOptions& options() const { return options_; }
    double gameTime() const override { return engine_->time().scaledTime; }
    const PlatformServices& services() const { return services_; }

private:
    void setUpLog();
    bool playScript();

    AppOptions options_;
    ComponentRegistry registry_;
    std::unique_ptr<Engine> engine_;
    Content* content_ = nullptr;
    std::ofstream logFile_;
    AudioOutputFactory audioOutput_;
    AutopilotFactory autopilotFactory_;
    Autopilot* autopilot_ = nullptr;
    PlatformServices services_;
    int startFailureStatus_ = 1;
};

// Where the content folder is when --content is not given.
std::string defaultContentDir();

} // namespace lv
