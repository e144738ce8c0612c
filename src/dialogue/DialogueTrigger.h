#pragma once
// A dialogue zone around a character, or the popup of a carried item (isCube).
//
// Character: the player entering the volume slides the talk button in; once the button has been
// tapped (the manager's firstUI_Click), the next physics step with the player inside opens the
// dialogue, once per stay. Leaving slides the button out. Item: picking it up (ItemActive) shows
// its first sentence as a popup that closes itself 3.5 s later.
#include "companion/ItemInterfaces.h"
#include "dialogue/Dialogue.h"
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class DialogueTrigger : public Component, public IItemActive {
    LV_COMPONENT(DialogueTrigger)
    static constexpr double kPopupSeconds = 3.5;

    Dialogue dialogue;
    bool isOn = false;   // started its dialogue during the player's current stay
    bool isCube = false; // on a carried item: popups only, never the talk button

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void StartDialogue();
    void ItemActive() override;
    void AnimEnd();
    void UIon();
    void UIend();
};

} // namespace lv
