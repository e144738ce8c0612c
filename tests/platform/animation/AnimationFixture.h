#pragma once
// A content folder in a temporary directory with clips and controllers written by each test,
// an engine with Content and the AnimationSystem, and a log that keeps what was said.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/animation/AnimationRegistration.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ColourTarget.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "support/TempFolder.h"

namespace lv::test {

// Receives animation events.
struct EventCounter : Component {
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Pong() { calls.push_back("Pong"); }
};

struct TintProbe : Component, ColourTarget {
    std::vector<glm::vec4> colours;
    void setAnimatedColour(const glm::vec4& c) override { colours.push_back(c); }
};

struct LogLine {
    LogLevel level;
    std::string text;
};

class AnimationFixture : public ::testing::Test {
protected:
    TempFolder folder{"lv-animation"};
    std::filesystem::path root;
    ComponentRegistry registry;
    Engine engine;
    std::vector<LogLine> log;

    void SetUp() override {
        root = folder.path();
        std::filesystem::create_directories(root / "animations/clips");
        std::filesystem::create_directories(root / "animations/controllers");
        registerAnimationComponents(registry);
        registry.add<EventCounter>("EventCounter")
            .op("Ping", &EventCounter::Ping)
            .op("Pong", &EventCounter::Pong);
        engine.log().addSink([this](LogLevel level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
        auto* content = engine.addService(std::make_unique<Content>(engine, root, registry));
        addAnimationAssetKinds(*content);
        engine.addService(std::make_unique<AnimationSystem>(engine));
    }

    // Files must be written before the first animator looks anything up: content lists a folder once.
    void clip(const std::string& name, const std::string& json) {
        std::ofstream(root / "animations/clips" / (name + ".json")) << json;
    }
    void controller(const std::string& name, const std::string& json) {
        std::ofstream(root / "animations/controllers" / (name + ".json")) << json;
    }
    // A controller with one state that plays the clip.
    void playing(const std::string& controllerName, const std::string& clipName) {
        controller(controllerName, R"({"states": [{"name": "Only", "clip": ")" + clipName + R"("}]})");
    }
    Animator* animator(SceneObject* o, const std::string& controllerName) {
        auto* a = o->addComponent<Animator>();
        a->setController({controllerName});
        return a;
    }
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(dt);
    }
    int linesContaining(LogLevel level, const std::string& part) const {
        int n = 0;
        for (const LogLine& l : log)
            n += l.level == level && l.text.find(part) != std::string::npos;
        return n;
    }
};

} // namespace lv::test
