/*
 * Checks presses made by script rather than by a finger: a control is named by its path or by the
 * operation bound to it, and the answer is an empty string on success or the reason for failure.
 * The last test runs a parsed script through the input service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/InputScript.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/ui/UiTestScene.h"

namespace lv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two full-size screens share the canvas, with Pause switched off. Start and Resume have the same
// place, and Quit and Resume the same operation, so only the active state separates them.
struct ScriptPressTest : test::UiScene, ::testing::Test {
    SceneObject* title = box("Title", {0, 0}, {1280, 720});
    Button* start = button("Start", {0, 0}, {100, 100}, "Open", title);
    Button* quit = button("Quit", {0, -200}, {100, 100}, "Close", title);
    Slider* focus = box("Focus", {0, 200}, {400, 40}, title)->addComponent<Slider>();
    SceneObject* pause = box("Pause", {0, 0}, {1280, 720});
    Button* resume = button("Resume", {0, 0}, {100, 100}, "Close", pause);

    ScriptPressTest() {
        focus->onValueChanged.push_back(bindTo("Focus"));
        pause->setActive(false);
        frame();
    }
};

TEST_F(ScriptPressTest, PressByPathOrOperationClicksAndSelects) {
    EXPECT_EQ(ui.press({"Canvas/Title/Start", "", {}}), "");
    EXPECT_EQ(ui.selected(), &start->object());
    // Resume is bound to Close too, but is passed over because its screen is off.
    EXPECT_EQ(ui.press({"", "Close", {}}), "") << "the first active control bound to Close is Quit";
    EXPECT_EQ(ui.selected(), &quit->object());
    EXPECT_EQ(ui.press({"Canvas/Title/Focus", "", 0.25f}), "");
    EXPECT_THAT(log->calls, ElementsAre("Open", "Close", "Focus 0.250000"));
}

TEST_F(ScriptPressTest, PressThatFindsNoActiveControlSaysWhy) {
    struct Case {
        UiPress press;
        const char* reason;
    };
    const Case cases[] = {
        {{"Canvas/Title/Nope", "", {}}, "no object at 'Canvas/Title/Nope'"},
        {{"Canvas/Pause/Resume", "", {}}, "'Canvas/Pause/Resume' is switched off"},
        {{"Canvas/Title", "", {}}, "'Canvas/Title' is no button or slider"},
        {{"Canvas/Title/Focus", "", {}}, "needs a \"value\""},
        {{"", "StartGame", {}}, "no active control is bound to 'StartGame'"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ui.press(c.press), HasSubstr(c.reason));
    // By path the control is found and the reason names its state; by operation it is not
    // considered at all, so the search comes up empty.
    start->interactable = false;
    EXPECT_THAT(ui.press({"Canvas/Title/Start", "", {}}), HasSubstr("not interactable"));
    EXPECT_THAT(ui.press({"", "Open", {}}), HasSubstr("no active control is bound to 'Open'"));
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(ScriptPressTest, ScriptDrivesTheUiThroughTheInputService) {
    // The first press fails and is logged with the script's name and line number, yet playback
    // goes on. The touch goes down and up at the same time value, at the centre of Start, and must
    // still click.
    ParsedScript script =
        parseInputScript("{\"t\": 0.05, \"press\": {\"path\": \"Canvas/Pause/Resume\"}}\n"
                         "{\"t\": 0.1, \"touch\": \"down\", \"id\": 0, \"x\": 640, \"y\": 360}\n"
                         "{\"t\": 0.1, \"touch\": \"up\", \"id\": 0, \"x\": 640, \"y\": 360}\n");
    ASSERT_TRUE(script.problems.empty());
    engine.addService(std::make_unique<ScriptPlayer>(engine, input, std::move(script.events), "menu.jsonl"));
    // Enough frames must run to pass t = 0.1, or the touch would never be played.
    frame(8);
    EXPECT_THAT(engine.log().history().back(),
                HasSubstr("menu.jsonl:1: 'Canvas/Pause/Resume' is switched off"));
    EXPECT_THAT(log->calls, ElementsAre("Open"));
}

} // namespace
} // namespace lv
