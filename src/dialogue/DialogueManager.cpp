/*
 * Runs the dialogue box over one queue of sentences. Both ways of opening copy the texts into the
 * queue and show the first at once; an advance on an empty queue closes the box. Closing has two
 * steps: the player is released immediately, while disableTrigger and the box object wait for the
 * fade sequence.
 */
#include "dialogue/DialogueManager.h"
#include "platform/content/Registry.h"

#include "dialogue/Dialogue.h"
#include "platform/animation/Animator.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControl.h"

namespace lv {

void DialogueManager::describe(TypeBuilder<DialogueManager>& type) {
    type.LV_FIELD(dialogueText)
        .LV_FIELD(buttonIconBase)
        .LV_FIELD(buttonIconArrow)
        .LV_FIELD(buttonIconX)
        .LV_FIELD(animator)
        .LV_FIELD(DialogueButtonUI)
        .LV_FIELD(DialogueButtonAnim)
        .LV_FIELD(TapTutorialAnim)
        .LV_FIELD(disableTrigger)
        .LV_FIELD(dialogueOn)
        .LV_FIELD(firstUI_Click)
        .LV_FIELD(dialogueUI)
        .LV_OP(DisplayNextSentence)
        .LV_OP(EndDialogue)
        .LV_OP(ButtonOn);
}

void DialogueManager::onCreate() {
    // The first manager created keeps the slot; a later one does not replace it while the handle
    // is valid.
    if (!Instance) Instance = this;
    if (SceneObject* box = dialogueUI.get()) box->setActive(false);
}

void DialogueManager::onBegin() {
    // Overwrites an authored DialogueButtonAnim whenever the button object is set.
    if (SceneObject* button = DialogueButtonUI.get()) DialogueButtonAnim = button->getComponent<Animator>();
    sentences.clear();
}

void DialogueManager::StartDialogue(const Dialogue& dialogue) {
    disableTrigger = true;
    dialogueOn = true;
    if (UiImage* icon = buttonIconBase.get()) {
        icon->setEnabled(true);
        icon->picture = buttonIconArrow;
    }
    setPlayerPaused(true);
    openBox();
    queueSentences(dialogue);
    DisplayNextSentence();
}

void DialogueManager::PopupDialogue(const Dialogue& dialogue) {
    disableTrigger = true;
    if (SceneObject* box = dialogueUI.get()) box->setActive(true);
    // There is no advance icon because a popup is closed by its trigger's timer.
    if (UiImage* icon = buttonIconBase.get()) icon->setEnabled(false);
    if (Animator* a = animator.get()) a->setBool("isOpen", true);
    queueSentences(dialogue);
    DisplayNextSentence();
}

void DialogueManager::openBox() {
    if (SceneObject* box = dialogueUI.get()) box->setActive(true);
    if (Animator* a = animator.get()) a->setBool("isOpen", true);
}

void DialogueManager::queueSentences(const Dialogue& dialogue) {
    // The texts as they stand now: a language switch while the box is open changes nothing shown.
    sentences.assign(dialogue.sentences.begin(), dialogue.sentences.end());
}

void DialogueManager::DisplayNextSentence() {
    // Tested before the pop: one left in the queue means the sentence about to be shown is the
    // last. With two queued, the first call keeps the arrow, the second switches to the X and the
    // third ends the dialogue.
    if (sentences.size() == 1)
        if (UiImage* icon = buttonIconBase.get()) icon->picture = buttonIconX;
    if (sentences.empty()) {
        EndDialogue();
        return;
    }
    const std::string next = std::move(sentences.front());
    sentences.pop_front();
    if (TextLabel* label = dialogueText.get()) label->text = next;
}

void DialogueManager::EndDialogue() {
    dialogueOn = false;
    if (Animator* a = animator.get()) a->setBool("isOpen", false);
    setPlayerPaused(false);
    startSequence("FadeAnimation", FadeAnimation());
    // A new tap on the talk button is needed before a zone can open the next dialogue.
    firstUI_Click = false;
}

Sequence DialogueManager::FadeAnimation() {
    // The box stays active for this second so that its closing animation can be seen.
    co_await waitSeconds(kClosingSeconds);
    disableTrigger = false;
    if (SceneObject* box = dialogueUI.get()) box->setActive(false);
}

void DialogueManager::ButtonOn() {
    firstUI_Click = true;
    if (SceneObject* button = DialogueButtonUI.get()) button->setActive(false);
}

void DialogueManager::setPlayerPaused(bool paused) {
    if (PlayerControl* player = PlayerControl::Instance.get()) player->pausePlayer = paused;
}

} // namespace lv
