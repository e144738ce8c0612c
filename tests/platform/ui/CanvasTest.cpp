#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace lv {
namespace {

struct ScaleCase {
    const char* name;
    int width, height;
    CanvasMatch match;
    float scale;
    UiRect corner; // the bottom-right button's rectangle on that screen
    UiRect bar;    // the top bar's rectangle
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// A 160 x 80 button 20 pixels in from the bottom-right corner, and a bar 50 pixels high stretched
// along the top edge with 10 pixels left free at each end.
TEST_P(CanvasScaleTest, LaysOutInReferencePixelsScaledToTheScreen) {
    const ScaleCase& c = GetParam();
    test::UiScene scene;
    scene.canvas->match = c.match;
    scene.input.setScreenSize(c.width, c.height);
    auto* corner = scene.box("Corner", {-20, 20}, {160, 80})->getComponent<RectTransform>();
    corner->anchorMin = corner->anchorMax = {1, 0};
    corner->pivot = {1, 0};
    auto* bar = scene.box("Bar", {0, 0}, {-20, 50})->getComponent<RectTransform>();
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    scene.frame();

    EXPECT_FLOAT_EQ(scene.canvas->scale(), c.scale);
    EXPECT_EQ(corner->screenRect(), c.corner);
    EXPECT_EQ(bar->screenRect(), c.bar);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(
        ScaleCase{"Reference", 1280, 720, CanvasMatch::Height, 1, {1100, 20, 160, 80}, {10, 670, 1260, 50}},
        ScaleCase{
            "FullHd", 1920, 1080, CanvasMatch::Height, 1.5f, {1650, 30, 240, 120}, {15, 1005, 1890, 75}},
        ScaleCase{
            "WideByWidth", 2560, 1080, CanvasMatch::Width, 2, {2200, 40, 320, 160}, {20, 980, 2520, 100}}),
    [](const auto& info) { return info.param.name; });

TEST(CanvasLayout, ChildrenAreLaidOutInTheirParentsRectangle) {
    test::UiScene scene;
    SceneObject* panel = scene.box("Panel", {100, 0}, {400, 300}); // x 540...940, y 210...510
    auto* inner = scene.box("Inner", {0, 0}, {0, 0}, panel)->getComponent<RectTransform>();
    inner->anchorMin = {0.5f, 0};
    inner->anchorMax = {1, 0.5f};
    SceneObject* plain = scene.engine.createObject("Plain", &inner->object()); // no RectTransform
    EXPECT_EQ(inner->screenRect(), (UiRect{740, 210, 200, 150}));
    EXPECT_EQ(uiPlacement(*plain).rect, inner->screenRect());
}

} // namespace
} // namespace lv
