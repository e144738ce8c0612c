#pragma once
// The three tutorial pages. In the tutorial scene (index 3) they open by themselves 5 s after the
// scene starts, with the player frozen until the last page is closed. From the pause menu of any
// scene, UI_Switch shows page 3 in place of the menu, and closes it again (resuming the game).
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class TutorialScreen : public Component {
    LV_COMPONENT(TutorialScreen)
    static constexpr int kTutorialScene = 3;
    static constexpr double kFirstPageDelay = 5;

    Handle<SceneObject> pauseScreen;
    Handle<SceneObject> tutorialScreen1, tutorialScreen2, tutorialScreen3;

    // After the player controller, so there is a player to freeze.
    int creationOrder() const override { return 10; }
    void onCreate() override;

    void Tutorial();
    void TutorialButton1();
    void TutorialButton2();
    void TutorialButton3();
    void UI_Switch();

private:
    void pausePlayer(bool paused);
};

} // namespace lv
