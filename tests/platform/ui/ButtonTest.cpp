/*
 * Drives a button with simulated touches and mouse events and checks which operations it calls on
 * the scene's manager object. Input is handed to the input service and takes effect when a frame
 * runs, so most tests alternate the two. The remaining tests cover the list of bindings behind a
 * click: their order, how a target is picked, and what happens when one is broken or throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace lv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The button is centred on (640, 360) and covers x 540 to 740 and y 310 to 410, which decides
// whether the touch points below are on or off it. The first frame runs before any test sends
// input.
struct ButtonTest : test::UiScene, ::testing::Test {
    Button* start = button("Start", {0, 0}, {200, 100});
    ButtonTest() { frame(); }
};

TEST_F(ButtonTest, ClicksWhenTheFingerLiftsOverIt) {
    input.touchDown(0, 640, 360);
    frame();
    EXPECT_TRUE(start->pressed());
    EXPECT_THAT(log->calls, IsEmpty()) << "a phone button fires on release, not on touch";
    input.touchUp(0, 650, 370);
    frame();
    EXPECT_THAT(log->calls, ElementsAre("Open"));
    EXPECT_FALSE(start->pressed());
}

TEST_F(ButtonTest, SlidingOffBeforeLiftingCancels) {
    input.touchDown(0, 640, 360);
    frame();
    // x = 900 is past the right edge at 740, while 700 further down is back inside. The press
    // stays with the finger that began it, so returning shows it again.
    input.touchMove(0, 900, 360);
    frame();
    EXPECT_FALSE(start->pressed());
    EXPECT_EQ(start->tint(), start->normalColour);
    input.touchMove(0, 700, 360);
    frame();
    EXPECT_TRUE(start->pressed()) << "back over it, it shows pressed again";
    EXPECT_EQ(start->tint(), start->pressedColour);
    input.touchMove(0, 900, 360);
    input.touchUp(0, 900, 360);
    frame(2);
    EXPECT_THAT(log->calls, IsEmpty());
}

TEST_F(ButtonTest, FingerThatWentDownElsewhereDoesNotClick) {
    // The release alone lands on the button; a click also needs the touch to have begun there.
    input.touchDown(0, 100, 100);
    frame();
    input.touchMove(0, 640, 360);
    frame();
    input.touchUp(0, 640, 360);
    frame();
    EXPECT_THAT(log->calls, IsEmpty());
}

TEST_F(ButtonTest, MouseClicksAsFingerZero) {
    input.mouseMove(640, 360);
    // Press and release both arrive before a frame runs, and the click must not get lost.
    input.mouseButton(0, true);
    input.mouseButton(0, false);
    frame(2);
    EXPECT_THAT(log->calls, ElementsAre("Open"));
}

TEST_F(ButtonTest, NotInteractableDoesNothing) {
    start->interactable = false;
    tap(at(0, 0));
    EXPECT_THAT(log->calls, IsEmpty());
    EXPECT_EQ(start->tint(), start->disabledColour);
}

TEST_F(ButtonTest, SwitchedOffWhileHeldDoesNotClick) {
    input.touchDown(0, 640, 360);
    frame();
    // The finger still lifts over the button's area, so only the inactive object prevents the
    // click.
    start->object().setActive(false);
    input.touchUp(0, 640, 360);
    frame();
    EXPECT_THAT(log->calls, IsEmpty());
}

TEST_F(ButtonTest, BindingsRunInOrderAndComponentPicksAmongTargets) {
    // A second component with the same operation: the named one must be called.
    struct Other : test::CallLog {};
    registry.add<Other>("Other").op("Close", &Other::Close);
    auto* other = manager->addComponent<Other>();
    other->setTypeName("Other");
    // Both components sit on the same manager and offer Close. The second binding names its
    // component, so that call lands in the other log, while the unnamed ones reach the first.
    start->onClick = {bindTo("Close"), UiBinding{manager, "Manager", "Other", "Close"}, bindTo("Open")};
    tap(at(0, 0));
    EXPECT_THAT(log->calls, ElementsAre("Close", "Open"));
    EXPECT_THAT(other->calls, ElementsAre("Close"));
}

TEST_F(ButtonTest, BrokenBindingIsAnErrorAtBeginAndAWarningAtClick) {
    Button* broken = button("Broken", {300, 0}, {100, 100}, "Explode");
    broken->onClick.push_back(UiBinding{nullptr, "Gone/Manager", "", "Open"});
    broken->onClick.push_back(bindTo("Open"));
    frame();
    ASSERT_EQ(engine.log().history().size(), 2u);
    EXPECT_THAT(engine.log().history()[0],
                HasSubstr("Canvas/Broken: Button onClick[0]: target 'Manager' has no operation 'Explode'"));
    EXPECT_THAT(engine.log().history()[1], HasSubstr("onClick[1]: target 'Gone/Manager' is missing"));

    tap(at(300, 0));
    EXPECT_THAT(log->calls, ElementsAre("Open")) << "the good binding still runs";
    // Two messages came from the first frame and two more from the click, one for each broken
    // binding.
    EXPECT_EQ(engine.log().history().size(), 4u);
}

TEST_F(ButtonTest, OperationThatThrowsIsLoggedAndTheGameGoesOn) {
    struct Fragile : Component {
        void Break() { throw std::runtime_error("boom"); }
    };
    registry.add<Fragile>("Fragile").op("Break", &Fragile::Break);
    manager->addComponent<Fragile>();
    // The throwing binding goes first, to show that the ones after it still run.
    start->onClick = {bindTo("Break"), bindTo("Open")};
    tap(at(0, 0));
    EXPECT_THAT(log->calls, ElementsAre("Open"));
    EXPECT_THAT(engine.log().history().back(), HasSubstr("boom"));
}

} // namespace
} // namespace lv
