#pragma once
// A content folder in a temporary directory with the sounds each test writes, an engine with
// Content and a silent AudioSystem, and the silent back-end's record of what sounded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioRegistration.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "support/TempFolder.h"

namespace lv::test {

class AudioFixture : public ::testing::Test {
protected:
    TempFolder folder{"lv-audio"};
    std::filesystem::path root;
    ComponentRegistry registry;
    Engine engine;
    Content* content = nullptr;
    AudioSystem* audio = nullptr;
    SilentAudioBackend* silent = nullptr;
    std::vector<std::string> errors;

    void SetUp() override {
        root = folder.path();
        std::filesystem::create_directories(root / "sounds");
        std::filesystem::create_directories(root / "scenes");
        registerAudioComponents(registry);
        engine.log().addSink([this](LogLevel, std::string_view t) { errors.emplace_back(t); },
                             LogLevel::Error);
        auto backend = std::make_unique<SilentAudioBackend>();
        silent = backend.get();
        audio = engine.addService(std::make_unique<AudioSystem>(engine, std::move(backend)));
    }

    // Content reads build.json and lists its folders once, so tests write their files first.
    void startContent() {
        if (content) return;
        content = engine.addService(std::make_unique<Content>(engine, root, registry));
        addAudioAssetKinds(*content);
        engine.setSceneSource(content);
    }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // A plain tone of the given length.
    void tone(const std::string& name, double seconds) {
        write("sounds/" + name + ".json",
              R"({"type": "tone", "pitch": "A4", "length": )" + std::to_string(seconds) + "}");
    }
    // A source created in code: it had no clip when it was switched on, so it waits for play().
    AudioSource* source(const std::string& clip) {
        startContent();
        auto* s = engine.createObject("Speaker")->addComponent<AudioSource>();
        s->setClip({clip});
        return s;
    }
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(dt);
    }
};

} // namespace lv::test
