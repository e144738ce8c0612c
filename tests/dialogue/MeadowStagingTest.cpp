// The tap prompts and the shy character of the tutorial meadow, walked to with the joystick.
#include <gtest/gtest.h>

#include "companion/world/MeadowRun.h"
#include "dialogue/DialogueManager.h"
#include "localization/MyUiText.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace lv::test {
namespace {

// Reads Instance on each call, so it needs a running scene, and the reference must not outlive
// that run.
Animator& tapPrompt() {
    return *DialogueManager::Instance->TapTutorialAnim;
}

TEST(MeadowStaging, TheCubePromptPlaysWhenThePlayerReachesTheCube) {
    MeadowRun run(R"({"t": 6.2, "joystick": "Movement", "x": 0.7, "y": 0.7}
{"t": 6.9, "joystick": "Movement", "release": true})");
    run.runTo(6.1);
    // Checked just before the stick moves, so the prompt seen later is owed to the walk and not to
    // the scene's start.
    EXPECT_TRUE(tapPrompt().isInState("Hidden"));
    run.runTo(7.3);
    // Exactly one line means that staying beside the cube does not set the prompt off again.
    EXPECT_EQ(run.countLogged("Standby Cube"), 1);
    EXPECT_TRUE(tapPrompt().isInState("Show"));
    EXPECT_TRUE(run.player().nearItem);
    EXPECT_EQ(run.player().currentNearItem->name(), "MeadowCube");
}

TEST(MeadowStaging, TheTapPromptIsOffTheScreenUntilAPromptPlays) {
    MeadowRun run(R"({"t": 6.2, "joystick": "Movement", "x": 0.7, "y": 0.7}
{"t": 6.9, "joystick": "Movement", "release": true})");
    SceneObject& panel = run.object("DialogueCanvas/TapPrompt");
    // The times must rise, since runTo cannot go back. A top edge at or below zero puts the whole
    // panel under the bottom of the screen.
    for (double t : {1.0, 4.0, 6.1}) {
        run.runTo(t);
        EXPECT_LE(uiPlacement(panel).rect.top(), 0.0f) << "some of the panel shows at " << t << " s";
    }
    run.runTo(8);
    const UiRect shown = uiPlacement(panel).rect;
    // The lower edge is checked here and the upper one below, so a panel that is only partly
    // raised fails.
    EXPECT_GE(shown.y, 0.0f) << "the whole panel is up while the prompt plays";
    EXPECT_GT(shown.top(), 200.0f);
    run.runTo(11);
    EXPECT_LE(uiPlacement(panel).rect.top(), 0.0f) << "and gone again afterwards";
}

TEST(MeadowStaging, TheForestEdgeSwitchesThePromptToItsOwnText) {
    MeadowRun run(R"({"t": 6.2, "joystick": "Movement", "x": 1, "y": 0}
{"t": 8.4, "joystick": "Movement", "release": true})");
    run.runTo(9);
    // At least one line is asked for, not exactly one, so repeats at the edge do not matter.
    EXPECT_GE(run.countLogged("SSSSS"), 1);
    // The label's UID and its visible text are both checked, because a changed UID alone would not
    // prove that the new text is on screen.
    EXPECT_EQ(run.component<MyUiText>("DialogueCanvas/TapPrompt/Label").UID, "TUT1");
    EXPECT_EQ(run.component<TextLabel>("DialogueCanvas/TapPrompt/Label").text,
              "The path goes on through the trees. Tap to look around.");
    EXPECT_TRUE(tapPrompt().isInState("Show"));
}

// Pip is hidden by shrinking the figure, not by switching it off, so the scale is what tells
// whether he shows. The player walks toward him for 1.2 s and then off to the right for as long.
TEST(MeadowStaging, PipShowsItselfOnlyWhileThePlayerIsNear) {
    MeadowRun run(R"({"t": 6.2, "joystick": "Movement", "x": -0.94, "y": -0.34}
{"t": 7.4, "joystick": "Movement", "release": true}
{"t": 8.5, "joystick": "Movement", "x": 1, "y": 0}
{"t": 9.7, "joystick": "Movement", "release": true})");
    SceneObject& figure = run.object("Pip/Character/Figure");
    run.runTo(6.1);
    EXPECT_LT(figure.localScale().x, 0.01f) << "hidden at first";
    // Read just before the stick turns away at 8.5 s, with a second of standing near him behind
    // it.
    run.runTo(8.4);
    EXPECT_GT(figure.localScale().x, 0.9f);
    // 1.1 s after the stick is let go, which leaves the figure time to shrink fully.
    run.runTo(10.8);
    EXPECT_LT(figure.localScale().x, 0.01f) << "gone again once the player walked off";
}

} // namespace
} // namespace lv::test
