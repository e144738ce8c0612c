/*
 * Gives each test an engine, a registry and a folder of its own, and helpers that fill the folder
 * with JSON. Tests write their files first and then call content(), which creates the content
 * service on first use and makes it the engine's scene source.
 */
#pragma once
// A content folder written into a temporary directory, with a few component types to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "support/TempFolder.h"

namespace lv::test {

enum class DoorMode { Closed, Open };

// Has a field of each kind the loading tests cover: numbers, text, an enum, vectors, handles to
// objects and components, a list and a template. The opened count is not registered, so content
// can't set it.
struct Door : Component {
    float speed = 1;
    int code = 0;
    bool locked = false;
    std::string label;
    DoorMode mode = DoorMode::Closed;
    glm::vec3 offset{0};
    glm::vec4 tint{1};
    Handle<SceneObject> target;
    Handle<Door> partner;
    std::vector<Handle<SceneObject>> hinges;
    TemplateRef spawn;
    int opened = 0;
    void Open() { ++opened; }
};

inline void registerTestComponents(ComponentRegistry& r) {
    r.addEnum<DoorMode>({{"Closed", DoorMode::Closed}, {"Open", DoorMode::Open}});
    r.add<Door>("Door")
        .field("speed", &Door::speed)
        .field("code", &Door::code)
        .field("locked", &Door::locked)
        .field("label", &Door::label)
        .field("mode", &Door::mode)
        .field("offset", &Door::offset)
        .field("tint", &Door::tint)
        .field("target", &Door::target)
        .field("partner", &Door::partner)
        .field("hinges", &Door::hinges)
        .field("spawn", &Door::spawn)
        .op("Open", &Door::Open);
}

class ContentFixture : public ::testing::Test {
protected:
    TempFolder folder{"lv-content"};
    std::filesystem::path root;
    // Declared before the engine and so destroyed after it. The engine owns the Content that was
    // built with this registry.
    ComponentRegistry registry;
    Engine engine;

    void SetUp() override {
        root = folder.path();
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        registerTestComponents(registry);
        // Lets tests read logged errors back from the history.
        engine.log().keepHistory(50);
    }

    // Opening a file creates no folders, so the path must lie in the root, scenes or templates.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    // build.json listing the given scene files in order.
    void scenes(std::initializer_list<std::string> files) {
        // Files "a" and "b" give {"scenes": [{"file": "a"},{"file": "b"}]}, and a scene's index is
        // its place in this list. Names go in unescaped.
        std::string list;
        for (const auto& f : files)
            list += std::string(list.empty() ? "" : ",") + "{\"file\": \"" + f + "\"}";
        write("build.json", "{\"scenes\": [" + list + "]}");
    }
    Content& content() {
        if (!content_) {
            content_ = engine.addService(std::make_unique<Content>(engine, root, registry));
            engine.setSceneSource(content_);
        }
        return *content_;
    }

private:
    // Owned by the engine; null until content() is first called.
    Content* content_ = nullptr;
};

} // namespace lv::test
