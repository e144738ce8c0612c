/*
 * Moves a three-step display with flags of which at most one is set, and starts music fades while
 * episodeComplete is set. PuzzleUI_On and PuzzleUI_Off shift the flag by one place and switch a
 * single animator bool to match.
 */
#include "flow/GameManager.h"
#include "platform/content/Registry.h"

#include "flow/AudioFadeout.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace lv {

void GameManager::describe(TypeBuilder<GameManager>& type) {
    type.LV_FIELD(PuzzleUIAnim)
        .LV_FIELD(BGM)
        .LV_FIELD(mainUI)
        .LV_FIELD(episodeComplete)
        .LV_OP(PuzzleUI_On)
        .LV_OP(PuzzleUI_Off)
        .LV_OP(AllOff);
}

void GameManager::onCreate() {
    if (!Instance) Instance = this;
    mainUI->setActive(true);
}

void GameManager::onFrame() {
    if (episodeComplete) startSequence(AudioFadeout::FadeOut(BGM, kMusicFadeStep));
}

void GameManager::PuzzleUI_On() {
    if (!isOn_1 && !isOn_2 && !isOn_3) {
        PuzzleUIAnim->setBool("isOn_1", true);
        isOn_1 = true;
    } else if (isOn_1 && !isOn_2 && !isOn_3) {
        // Only the flag moves on; the animator's "isOn_1" stays true, so at step 2 it holds both
        // "isOn_1" and "isOn_2".
        PuzzleUIAnim->setBool("isOn_2", true);
        isOn_1 = false;
        isOn_2 = true;
    } else if (!isOn_1 && isOn_2 && !isOn_3) {
        PuzzleUIAnim->setBool("isOn_3", true);
        isOn_2 = false;
        isOn_3 = true;
    }
}

void GameManager::PuzzleUI_Off() {
    if (isOn_1 && !isOn_2 && !isOn_3) {
        PuzzleUIAnim->setBool("isOn_1", false);
        isOn_1 = false;
    } else if (!isOn_1 && isOn_2 && !isOn_3) {
        PuzzleUIAnim->setBool("isOn_2", false);
        isOn_2 = false;
        isOn_1 = true;
    } else if (!isOn_1 && !isOn_2 && isOn_3) {
        // The flags stay at step 3 until AllOff runs, so PuzzleUI_On does nothing during the
        // delay.
        invoke("AllOff", kAllOffDelay, [this] { AllOff(); });
    }
}

// Clears all three bools, not just the last, because PuzzleUI_On leaves the lower ones set on the
// way up.
void GameManager::AllOff() {
    PuzzleUIAnim->setBool("isOn_3", false);
    PuzzleUIAnim->setBool("isOn_2", false);
    PuzzleUIAnim->setBool("isOn_1", false);
    isOn_1 = isOn_2 = isOn_3 = false;
}

} // namespace lv
