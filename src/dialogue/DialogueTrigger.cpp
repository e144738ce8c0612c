/*
 * Turns volume events and item pickups into calls on the scene's dialogue manager, whose flags are
 * shared by all triggers. For a character, entering shows the talk button and staying waits for
 * the tap before handing over the dialogue. For an item, ItemActive opens a popup and schedules
 * its end. Without a manager no box opens or closes.
 */
#include "dialogue/DialogueTrigger.h"
#include "platform/content/Registry.h"

#include "dialogue/DialogueManager.h"
#include "localization/LanguagesData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"

namespace lv {

void DialogueTrigger::describe(TypeBuilder<DialogueTrigger>& type) {
    type.LV_FIELD(dialogue)
        .LV_FIELD(isOn)
        .LV_FIELD(isCube)
        .LV_OP(StartDialogue)
        .LV_OP(ItemActive)
        .LV_OP(AnimEnd)
        .LV_OP(UIon)
        .LV_OP(UIend);
}

namespace {
bool isPlayer(const Collider& c) {
    return c.object().compareTag("Player");
}
} // namespace

void DialogueTrigger::onCreate() {
    dialogue.useTable(&LanguagesData::Instance(engine()));
}

void DialogueTrigger::onTriggerEnter(Collider& other) {
    const DialogueManager* manager = DialogueManager::Instance.get();
    if (isPlayer(other) && manager && !manager->disableTrigger && !isCube) UIon();
}

void DialogueTrigger::onTriggerStay(Collider& other) {
    if (!isPlayer(other) || isCube) return;
    // Set before the checks below, so it holds whether or not a dialogue can start.
    if (PlayerControl* player = PlayerControl::Instance.get()) player->nearNPC = true;
    const DialogueManager* manager = DialogueManager::Instance.get();
    // Polled during the stay because the tap comes after entry, when the player already stands
    // inside.
    if (!isOn && manager && manager->firstUI_Click && !manager->disableTrigger) {
        StartDialogue();
        isOn = true;
    }
}

void DialogueTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) {
        if (PlayerControl* player = PlayerControl::Instance.get()) player->nearNPC = false;
        UIend();
    }
    isOn = false;
}

void DialogueTrigger::StartDialogue() {
    if (DialogueManager* manager = DialogueManager::Instance.get()) manager->StartDialogue(dialogue);
}

void DialogueTrigger::ItemActive() {
    DialogueManager* manager = DialogueManager::Instance.get();
    // Returning before the timer is set matters too: a timer without its popup would end whatever
    // dialogue is open 3.5 s later.
    if (!manager || manager->disableTrigger) return;
    manager->PopupDialogue(dialogue);
    invoke("AnimEnd", kPopupSeconds, [this] { AnimEnd(); });
}

void DialogueTrigger::AnimEnd() {
    if (DialogueManager* manager = DialogueManager::Instance.get()) manager->EndDialogue();
}

void DialogueTrigger::UIon() {
    DialogueManager* manager = DialogueManager::Instance.get();
    if (!manager) return;
    // Activated before the slide, since ButtonOn switches this object off after a tap.
    if (SceneObject* button = manager->DialogueButtonUI.get()) button->setActive(true);
    if (Animator* slide = manager->DialogueButtonAnim.get()) slide->setBool("isOpen", true);
}

void DialogueTrigger::UIend() {
    const DialogueManager* manager = DialogueManager::Instance.get();
    if (!manager) return;
    // Unlike ButtonOn, this leaves the button object active.
    if (Animator* slide = manager->DialogueButtonAnim.get()) slide->setBool("isOpen", false);
}

} // namespace lv
