// A scene prepared in the frame it is built in (Renderer::prepare) must show its first frame with
// nothing left to load, and exactly as it would have looked unprepared.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WindowTestScene.h"
#include "platform/app/window/Window.h"
#include "platform/render/DepthOfField.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/Renderer.h"

namespace lv {
namespace {

constexpr glm::ivec2 kPrepareSize{640, 360};

// The game's own pictures and models, found by name as the content finds them.
AssetLocator shippedAssets() {
    AssetLocator locator;
    locator.find = [](std::string_view kind, std::string_view name) -> std::optional<std::filesystem::path> {
        const std::filesystem::path folder =
            std::filesystem::path(LV_CONTENT_DIR) / (std::string(kind) + "s");
        for (const char* ext : {".png", ".json", ".glb"})
            if (auto file = folder / (std::string(name) + ext); std::filesystem::exists(file)) return file;
        return std::nullopt;
    };
    locator.report = [](const std::string& problem) { ADD_FAILURE() << problem; };
    return locator;
}

struct PreparedScene : ::testing::TestWithParam<bool> {
    test::WindowTestScene scene;
    Window window{WindowSettings{"prepare", kPrepareSize.x, kPrepareSize.y, true}};

    PreparedScene() {
        scene.mesh("Post", PrimitiveShape::Box, {-1, 0, -1}, glm::vec4(1))->model.name = "LanternPost";
        SceneObject* sign = scene.engine.createObject("Sign");
        sign->setPosition({1, 1.5f, -1});
        sign->addComponent<SpriteRenderer>()->picture.name = "NoteSignC";
        scene.engine.find("Panel")->getComponent<UiImage>()->picture.name = "ButtonFace";
        if (GetParam()) {
            auto* dof = scene.camera->object().addComponent<DepthOfField>();
            dof->focusDistance = 3; // the far shapes and the sky blur
        }
        scene.input.setScreenSize(kPrepareSize.x, kPrepareSize.y);
        scene.frames(2); // the screen size reaches the UI at the next frame
    }
};

TEST_P(PreparedScene, ShowsItsFirstFrameWithNothingLeftToLoadAndAsItWouldUnprepared) {
    Renderer unprepared{RendererSettings{shippedAssets(), 1024}};
    const Image expected = unprepared.capture(scene.engine, kPrepareSize);
    ASSERT_GE(unprepared.stats().uploads, 5) << "the model, two pictures and two lines of text";

    Renderer prepared{RendererSettings{shippedAssets(), 1024}};
    prepared.prepare(scene.engine, kPrepareSize);
    const Image first = prepared.capture(scene.engine, kPrepareSize);
    EXPECT_EQ(prepared.stats().uploads, 0);
    EXPECT_GT(prepared.stats().drawCalls, 5);
    ASSERT_EQ(first.width, expected.width);
    size_t differ = 0;
    for (size_t i = 0; i < first.rgba.size(); ++i)
        differ += first.rgba[i] != expected.rgba[i];
    EXPECT_EQ(differ, 0u) << "bytes differ from the unprepared first frame";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDepthOfField, PreparedScene, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DepthOfField" : "Sharp"; });

} // namespace
} // namespace lv
