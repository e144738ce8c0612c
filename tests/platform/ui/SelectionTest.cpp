/*
 * Taps a canvas holding a live button, a disabled one, a slider, a plain image and a joystick, and
 * checks which object the UI service then reports as selected. The fixture builds the objects and
 * runs one frame before each test body.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiImage.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {
namespace {

struct SelectionTest : test::UiScene, ::testing::Test {
    // UiScene is the first base, so its engine and canvas exist before these initialisers call
    // button() and box().
    Button* start = button("Start", {-300, 0}, {100, 100});
    Button* locked = button("Locked", {-100, 0}, {100, 100});
    Slider* slider = box("Volume", {100, 0}, {100, 40})->addComponent<Slider>();
    SceneObject* picture = box("Picture", {300, 0}, {100, 100});
    SceneObject* stick = box("Movement", {0, -250}, {150, 150});

    SelectionTest() {
        locked->interactable = false;
        picture->addComponent<UiImage>();
        stick->addComponent<VirtualJoystick>();
        frame();
    }
};

TEST_F(SelectionTest, PressOnAControlSelectsItAndAnyOtherPressClearsIt) {
    struct Case {
        glm::vec2 point;
        SceneObject* selected;
    };
    // Each null case follows one that selected something, so null shows a selection being cleared,
    // not one that was never made.
    const Case cases[] = {
        {at(-300, 0), &start->object()}, {at(100, 0), &slider->object()},
        {at(-500, 300), nullptr},                                // nothing there
        {at(-300, 0), &start->object()}, {at(300, 0), nullptr},  // a plain image
        {at(-300, 0), &start->object()}, {at(-100, 0), nullptr}, // not interactable
        {at(-300, 0), &start->object()}, {at(0, -250), nullptr}, // a joystick
    };
    for (const Case& c : cases) {
        tap(c.point);
        EXPECT_EQ(ui.selected(), c.selected) << "after a press at " << c.point.x << ", " << c.point.y;
    }
}

TEST_F(SelectionTest, SelectionIsSetAsTheFingerGoesDown) {
    // The finger is not lifted, so a selection made on release would fail here.
    input.touchDown(0, at(-300, 0).x, at(-300, 0).y);
    frame();
    EXPECT_EQ(ui.selected(), &start->object());
}

TEST_F(SelectionTest, DestroyedSelectionReadsEmpty) {
    tap(at(-300, 0));
    engine.destroy(&start->object());
    frame();
    EXPECT_EQ(ui.selected(), nullptr);
}

} // namespace
} // namespace lv
