#pragma once
// The real game, headless, as a new player would start it: a fresh data folder, the real content,
// a scripted input at a fixed frame delta of 1/60 s. Several runs on one GameRun share the data
// folder, so a later run finds what an earlier one saved.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "localization/LanguageManager.h"
#include "localization/UpdateCaller.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Session.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/storage/SaveStore.h"
#include "support/TempFolder.h"

namespace lv::test {

struct LoggedLine {
    uint64_t frame;
    double time;
    LogLevel level;
    std::string text;
};

struct SceneStart {
    int index;
    double time;
};

class GameRun {
public:
    static constexpr double kDt = 1.0 / 60.0;

    GameRun() = default;

    // A new start of the game: class-wide state is what a fresh process has. Script lines are
    // input script JSON lines ({"t": 3, "press": {"operation": "StartButton"}}).
    void start(int scene = 0, const std::vector<std::string>& script = {},
               const std::string& systemLanguage = "English") {
        session_.reset();
        LanguageManager::nowLoc = Location::English;
        UpdateCaller::OnUpdate.clear();
        lines.clear();
        scenes.clear();

        AppOptions options;
        options.headless = true;
        options.contentDir = LV_CONTENT_DIR;
        options.dataDir = dataDir().string();
        options.scene = scene;
        options.dt = kDt;
        options.systemLanguage = systemLanguage;
        if (!script.empty()) {
            options.inputScript = (dir_ / "input.jsonl").string();
            std::ofstream out(options.inputScript);
            for (const std::string& line : script)
                out << line << '\n';
        }
        session_ = std::make_unique<Session>(options, registerGameComponents);
        Engine& e = session_->engine();
        e.log().addSink([this, &e](LogLevel level, std::string_view text) {
            lines.push_back({e.time().frame, e.time().realTime, level, std::string(text)});
        });
        e.onSceneActivated([this, &e](const SceneInfo& s) {
            scenes.push_back({s.index, e.time().realTime});
        });
        ASSERT_TRUE(session_->start());
    }

    void runFor(double seconds) {
        const uint64_t frames = uint64_t(seconds / kDt + 0.5);
        for (uint64_t i = 0; i < frames; ++i)
            session_->frame(kDt);
    }
    // Runs until the real clock reads `seconds` since the start.
    void runUntil(double seconds) {
        while (engine().time().realTime + 1e-9 < seconds)
            session_->frame(kDt);
    }
    // Runs until the condition holds (checked after each frame) or maxSeconds pass; true if it held.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds) {
        const double end = engine().time().realTime + maxSeconds;
        while (engine().time().realTime < end) {
            session_->frame(kDt);
            if (condition()) return true;
        }
        return false;
    }

    Engine& engine() { return session_->engine(); }
    double now() { return engine().time().realTime; }
    int sceneIndex() { return engine().activeScene().index; }

    // Any object by its path from a root, switched on or not.
    SceneObject* object(const std::string& path) { return engine().findByPath(path); }
    SceneObject& required(const std::string& path) {
        SceneObject* o = object(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        T* c = required(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool shows(const std::string& path) {
        SceneObject* o = object(path);
        return o && o->activeInHierarchy();
    }

    int count(const std::string& text) const {
        int n = 0;
        for (const LoggedLine& l : lines)
            n += l.text == text;
        return n;
    }
    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        for (const LoggedLine& l : lines)
            if (l.level != LogLevel::Info) out.push_back(l.text);
        return out;
    }
    // When the scene with this index last became active, or -1.
    double sceneStartTime(int index) const {
        double t = -1;
        for (const SceneStart& s : scenes)
            if (s.index == index) t = s.time;
        return t;
    }

    std::filesystem::path dataDir() const { return dir_ / "data"; }
    bool saved() const { return std::filesystem::exists(dataDir() / "levelToLoad"); }
    int savedScene() const {
        return SaveStore(dataDir(), [](const std::string&) {}).loadInt("levelToLoad");
    }
    void saveScene(int index) const {
        SaveStore(dataDir(), [](const std::string&) {}).saveInt(index, "levelToLoad");
    }

    std::vector<LoggedLine> lines;
    std::vector<SceneStart> scenes;

private:
    TempFolder dir_{"lv-game"}; // declared first, so the session closes before it goes
    std::unique_ptr<Session> session_;
};

// {"t": <seconds>, "press": {"operation": "<op>"}}
inline std::string pressAt(double t, const std::string& operation) {
    return "{\"t\": " + std::to_string(t) + ", \"press\": {\"operation\": \"" + operation + "\"}}";
}
inline std::string pressPathAt(double t, const std::string& path) {
    return "{\"t\": " + std::to_string(t) + ", \"press\": {\"path\": \"" + path + "\"}}";
}

} // namespace lv::test
