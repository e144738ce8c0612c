#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "WindowTestScene.h"
#include "platform/app/window/Screenshot.h"
#include "platform/render/DepthOfField.h"
#include "platform/render/PictureLoader.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/TtfFonts.h"
#include "support/TempFolder.h"

namespace lv {
namespace {

constexpr glm::ivec2 kSize{640, 360};

// Where the pictures go for a person to look at (LV_SCREENSHOT_DIR), or nowhere.
void keep(const Image& image, const char* name) {
    if (const char* dir = std::getenv("LV_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(writePng(image, std::filesystem::path(dir) / name, error)) << error;
    }
}

size_t distinctColours(const Image& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::u8vec4 p = img.at(x, y);
            seen.insert(uint32_t(p.r >> 4) << 8 | uint32_t(p.g >> 4) << 4 | uint32_t(p.b >> 4));
        }
    return seen.size();
}

// Pixels near the text colour inside a rectangle given in pixels from the bottom-left.
int textPixels(const Image& img, const UiRect& r) {
    int n = 0;
    for (int y = int(r.y); y < int(r.top()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x) {
            const glm::u8vec4 p = img.at(x, img.height - 1 - y);
            if (p.r > 200 && p.b > 200 && p.g < 80) ++n;
        }
    return n;
}

struct WindowedFrame : ::testing::Test {
    test::WindowTestScene scene;
    ScreenshotCamera shots{scene.engine, kSize};

    Image shoot(const char* keepAs) {
        scene.frames(2); // the screen size reaches the UI at the next frame
        Image img = shots.capture();
        keep(img, keepAs);
        return img;
    }
};

TEST_F(WindowedFrame, SceneOfPrimitivesIsDrawnWhereTheCameraSeesIt) {
    const Image img = shoot("scene.png");
    ASSERT_EQ(img.width, kSize.x);
    ASSERT_EQ(img.height, kSize.y);
    EXPECT_GE(distinctColours(img), 20u);
    EXPECT_GT(shots.renderer().stats().drawCalls, 4);

    // The red box lands on the pixel the camera's own maths puts it at.
    const glm::vec3 p = scene.camera->worldToScreenPoint(scene.redBox->object().position(), glm::vec2(kSize));
    const glm::u8vec4 px = img.at(int(p.x), kSize.y - 1 - int(p.y));
    EXPECT_GT(px.r, 2 * px.g) << "expected red at " << p.x << "," << p.y;
    EXPECT_GT(px.r, 2 * px.b);
    // The sky above the horizon is the clear colour.
    const glm::u8vec4 sky = img.at(kSize.x - 5, 5);
    EXPECT_GT(sky.b, sky.r);
}

TEST_F(WindowedFrame, LabelsInEnglishAndKoreanShowTextInTheirRectangles) {
    const Image img = shoot("labels.png");
    for (const TextLabel* label : {scene.english, scene.korean}) {
        SCOPED_TRACE(label->text);
        const UiRect r = label->screenRect();
        ASSERT_GT(r.width, 0);
        const int inside = textPixels(img, r);
        EXPECT_GT(inside, int(r.width * r.height * 0.03f));
    }
    // Nothing of the text colour outside the labels.
    const UiRect panel = uiPlacement(*scene.english->object().parent()).rect;
    const UiRect below{panel.x, 0, panel.width, panel.y};
    EXPECT_EQ(textPixels(img, below), 0);
}

TEST_F(WindowedFrame, MissingModelAndPictureAreReportedOnceAndTheFrameGoesOn) {
    scene.engine.log().keepHistory(100);
    scene.mesh("Lantern", PrimitiveShape::Box, {0, 1, 0}, glm::vec4(1))->model.name = "NoSuchLantern";
    scene.engine.find("Panel")->getComponent<UiImage>()->picture.name = "NoSuchPanel";
    shoot("missing.png");
    const Image img = shoot("missing.png");
    EXPECT_GE(distinctColours(img), 20u);
    int modelLines = 0, pictureLines = 0;
    for (const std::string& line : scene.engine.log().history()) {
        modelLines += line.find("no model named 'NoSuchLantern'") != std::string::npos;
        pictureLines += line.find("no picture named 'NoSuchPanel'") != std::string::npos;
    }
    EXPECT_EQ(modelLines, 1);
    EXPECT_EQ(pictureLines, 1);
}

TEST_F(WindowedFrame, FogTurnsTheFarGroundToTheFogColour) {
    auto* settings = scene.engine.createObject("Environment")->addComponent<RenderSettings>();
    settings->fog = true;
    settings->fogStart = 2;
    settings->fogEnd = 9;
    settings->fogColour = {1, 0.5f, 0, 1};
    const Image img = shoot("fog.png");
    // A far corner of the ground, 13 m away with nothing in front of it, is all fog; the sky is
    // not fogged.
    const glm::vec3 far = scene.camera->worldToScreenPoint({-4, 0, 4}, glm::vec2(kSize));
    const glm::u8vec4 ground = img.at(int(far.x), kSize.y - 1 - int(far.y));
    EXPECT_NEAR(ground.r, 255, 3);
    EXPECT_NEAR(ground.g, 128, 3);
    EXPECT_NEAR(ground.b, 0, 3);
    EXPECT_GT(img.at(kSize.x - 5, 5).b, 150);
}

TEST_F(WindowedFrame, PhysicsLinesShowOnlyWhileSwitchedOn) {
    // Cyan crosses the whole view at the height of the shapes; nothing else in the scene is cyan.
    shots.renderer().setDebugLines(
        {{{-6, 1, 0}, {6, 1, 0}, {0, 1, 1, 1}}, {{0, 1, -3}, {0, 1, 5}, {0, 1, 1, 1}}});
    auto cyan = [](const Image& img) {
        int n = 0;
        for (size_t i = 0; i < img.rgba.size(); i += 4)
            n += img.rgba[i] < 40 && img.rgba[i + 1] > 220 && img.rgba[i + 2] > 220;
        return n;
    };
    EXPECT_EQ(cyan(shoot("lines-off.png")), 0);
    shots.renderer().showPhysicsLines = true;
    EXPECT_GT(cyan(shoot("lines-on.png")), 300);
}

TEST_F(WindowedFrame, TheFontHasHangulOfItsOwn) {
    const auto fonts = TtfFonts::openDefault();
    for (char32_t c : {U'안', U'녕', U'골', U'짜'})
        EXPECT_TRUE(fonts->hasGlyph(uint32_t(c))) << fonts->file();
}

TEST_F(WindowedFrame, DepthOfFieldSoftensWhatIsOutOfFocus) {
    // Hard edges: neighbours that differ a lot, in the lower half (ground and shapes, no UI).
    auto edges = [](const Image& img) {
        int n = 0;
        for (int y = img.height / 2; y < img.height; ++y)
            for (int x = 1; x < img.width; ++x)
                n += std::abs(int(img.at(x, y).g) - int(img.at(x - 1, y).g)) > 24;
        return n;
    };
    const int sharp = edges(shoot("sharp.png"));
    auto* dof = scene.camera->object().addComponent<DepthOfField>();
    dof->focusDistance = 1; // everything in the scene is farther
    dof->aperture = 0.5f;
    dof->strength = 8;
    const int blurred = edges(shoot("blurred.png"));
    EXPECT_GT(sharp, 100);
    EXPECT_LT(blurred, sharp / 4);
}

TEST_F(WindowedFrame, DepthOfFieldLeavesWhatIsInFocusAsDrawnAndFollowsTheFocus) {
    // The red box stands about 8.2 m along the view: its pixels, found in the sharp picture.
    const Image sharp = shoot("focus-off.png");
    std::vector<glm::ivec2> box;
    for (int y = 0; y < sharp.height; ++y)
        for (int x = 0; x < sharp.width; ++x)
            if (const glm::u8vec4 p = sharp.at(x, y); p.r > 120 && p.g < 60 && p.b < 60)
                box.push_back({x, y});
    ASSERT_GT(box.size(), 500u);
    auto unchanged = [&](const Image& img) {
        size_t n = 0;
        for (const glm::ivec2 p : box)
            n += img.at(p.x, p.y) == sharp.at(p.x, p.y);
        return n;
    };
    auto changedElsewhere = [&](const Image& img) {
        size_t n = 0;
        for (size_t i = 0; i < img.rgba.size(); ++i)
            n += img.rgba[i] != sharp.rgba[i];
        return n;
    };

    auto* dof = scene.camera->object().addComponent<DepthOfField>();
    dof->focusDistance = 8.2f; // sharp from about 7.6 to 8.8 m
    dof->aperture = 0.2f;
    dof->strength = 8;
    const Image onBox = shoot("focus-box.png");
    EXPECT_GE(unchanged(onBox), box.size() * 9 / 10) << "the box in focus is drawn again";
    EXPECT_GT(changedElsewhere(onBox), 20000u) << "what lies behind the box is not blurred";

    dof->focusDistance = 1; // what the focus slider does: now the box is far behind the focus
    const Image nearFocus = shoot("focus-near.png");
    EXPECT_LT(unchanged(nearFocus), box.size() / 2);
}

TEST_F(WindowedFrame, DepthOfFieldKeepsEverySharpPixelExactlyAsDrawn) {
    // The ground and the shapes (4 to 13 m away) all lie in the sharp band; only the sky beyond
    // blurs, over the edges of what stands against it. The glass stands where the ground is all
    // that is seen through it (what is seen through blurs as what lies behind it does); no sparks
    // or UI over the sky.
    scene.engine.find("Glass")->setPosition({0.5f, 0.5f, -4});
    for (const char* name : {"Sparks", "Canvas"})
        scene.engine.find(name)->setActive(false);
    const Image sharp = shoot("sharp-scene.png");
    auto* dof = scene.camera->object().addComponent<DepthOfField>();
    dof->focusDistance = 9;
    dof->aperture = 0.01f; // sharp from 9 - 12.5 to 9 + 12.5 m at 4 pixels of largest blur
    dof->strength = 8;
    const Image blurred = shoot("sharp-scene-dof.png");
    const glm::u8vec4 sky = sharp.at(kSize.x - 5, 5);
    size_t scenePixels = 0, changedScene = 0, changedSky = 0;
    for (int y = 0; y < sharp.height; ++y)
        for (int x = 0; x < sharp.width; ++x) {
            const bool isSky = sharp.at(x, y) == sky;
            const bool changed = blurred.at(x, y) != sharp.at(x, y);
            scenePixels += !isSky;
            changedScene += !isSky && changed;
            changedSky += isSky && changed;
        }
    ASSERT_GT(scenePixels, sharp.rgba.size() / 4 / 4);
    EXPECT_EQ(changedScene, 0u) << "of " << scenePixels << " sharp pixels";
    EXPECT_GT(changedSky, 500u) << "the sky around the shapes is not blurred";
}

TEST_F(WindowedFrame, EveryPixelIsOpaqueWithAndWithoutDepthOfField) {
    // The blur keeps its share in the picture's alpha while it works; a screen that shows alpha
    // would let the page or the desktop through wherever it was left below full.
    const auto seeThroughPixels = [&] {
        scene.frames(2);
        RenderTarget target;
        target.ensure(kSize);
        shots.renderer().draw(scene.engine, kSize, target.framebuffer());
        std::vector<uint8_t> rgba(size_t(kSize.x) * size_t(kSize.y) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        size_t seeThrough = 0;
        for (size_t i = 3; i < rgba.size(); i += 4)
            seeThrough += rgba[i] != 255;
        return seeThrough;
    };
    EXPECT_EQ(seeThroughPixels(), 0u) << "without depth of field";
    auto* dof = scene.camera->object().addComponent<DepthOfField>();
    dof->focusDistance = 8.2f; // the red box sharp, the ground before it and the sky behind blurred
    dof->aperture = 0.2f;
    dof->strength = 8;
    EXPECT_EQ(seeThroughPixels(), 0u) << "with depth of field";
}

TEST_F(WindowedFrame, DepthOfFieldLooksTheSameWhereTheScreenHasNoAlpha) {
    // Without alpha to keep the blur share in, the blur works in a picture of its own and copies
    // it to the screen at the end.
    auto* dof = scene.camera->object().addComponent<DepthOfField>();
    dof->focusDistance = 8.2f;
    dof->aperture = 0.2f;
    dof->strength = 8;
    const Image withAlpha = shoot("dof-alpha.png");
    GLuint fbo = 0, buffers[2] = {0, 0};
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, kSize.x, kSize.y);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize.x, kSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    shots.renderer().draw(scene.engine, kSize, fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    const Image withoutAlpha = readFramebuffer(kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(2, buffers);
    keep(withoutAlpha, "dof-no-alpha.png");
    EXPECT_TRUE(withoutAlpha.rgba == withAlpha.rgba);
}

TEST_F(WindowedFrame, ScreenshotFileReadsBackAsTheFrame) {
    const Image img = shoot("unused.png");
    const test::TempFolder folder("lv-window-shot");
    const auto file = folder / "frames" / "frame.png"; // writePng makes the missing folder
    std::string error;
    ASSERT_TRUE(writePng(img, file, error)) << error;
    const auto back = loadPicture(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rgba, img.rgba);
    std::filesystem::remove_all(file.parent_path());
    EXPECT_FALSE(writePng(Image{}, file, error));
}

} // namespace
} // namespace lv
