/*
 * Steps through three page objects by switching one off and the next on. Page 3 has two ways in,
 * from page 2 and from the pause menu, and two ways out, TutorialButton3 and UI_Switch. Both ways
 * out restore the same state: time scale 1, player unfrozen, isPaused false.
 */
#include "flow/TutorialScreen.h"
#include "platform/content/Registry.h"

#include "flow/GameSceneManager.h"
#include "flow/PausablePlayer.h"
#include "platform/core/Engine.h"

namespace lv {

void TutorialScreen::describe(TypeBuilder<TutorialScreen>& type) {
    type.LV_FIELD(pauseScreen)
        .LV_FIELD(tutorialScreen1)
        .LV_FIELD(tutorialScreen2)
        .LV_FIELD(tutorialScreen3)
        .LV_OP(Tutorial)
        .LV_OP(TutorialButton1)
        .LV_OP(TutorialButton2)
        .LV_OP(TutorialButton3)
        .LV_OP(UI_Switch);
}

void TutorialScreen::onCreate() {
    // Other scenes open no page by themselves; there the component only serves UI_Switch.
    if (engine().activeScene().index != kTutorialScene) return;
    pausePlayer(true);
    invoke("Tutorial", kFirstPageDelay, [this] { Tutorial(); });
}

void TutorialScreen::Tutorial() {
    tutorialScreen1->setActive(true);
}

void TutorialScreen::TutorialButton1() {
    tutorialScreen1->setActive(false);
    tutorialScreen2->setActive(true);
}

void TutorialScreen::TutorialButton2() {
    tutorialScreen2->setActive(false);
    tutorialScreen3->setActive(true);
}

void TutorialScreen::TutorialButton3() {
    // Opening by delay froze just the player, but the page may also have come from the pause menu,
    // so the time scale and isPaused are reset too.
    engine().setTimeScale(1);
    pausePlayer(false);
    GameSceneManager::Instance->isPaused = false;
    tutorialScreen3->setActive(false);
}

void TutorialScreen::UI_Switch() {
    pausePlayer(false);
    // Whether page 3 is showing decides the direction: showing means close and resume, hidden
    // means replace the menu.
    if (tutorialScreen3->activeSelf()) {
        GameSceneManager::Instance->isPaused = false;
        engine().setTimeScale(1);
        tutorialScreen3->setActive(false);
        return;
    }
    pauseScreen->setActive(false);
    tutorialScreen3->setActive(true);
}

void TutorialScreen::pausePlayer(bool paused) {
    // The placeholder areas have no player yet; the pages work without one.
    if (PausablePlayer* player = findPausablePlayer(engine())) player->setPausePlayer(paused);
}

} // namespace lv
