#pragma once
// The scene's one dialogue box (Instance): a queue of sentences still to show, the talk button
// and the tap-tutorial prompt.
//
//   state     entered by                    flags                               left by
//   closed    scene start; FadeAnimation    disableTrigger false, box off       StartDialogue, PopupDialogue
//   dialogue  StartDialogue                 disableTrigger, dialogueOn; frozen  EndDialogue (advance, queue
//   empty) popup     PopupDialogue                 disableTrigger; player free         EndDialogue
//   (AnimEnd 3.5 s later) closing   EndDialogue                   disableTrigger; close animation
//   FadeAnimation after 1 s
//
// While disableTrigger is set every start request is dropped, not queued, and the player side
// refuses to pick items up.
#include <deque>
#include <string>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PictureRef.h"
#include "player/PickupBlocker.h"

namespace lv {

class Animator;
class Dialogue;
class TextLabel;
class UiImage;

class DialogueManager : public Component, public PickupBlocker {
    LV_COMPONENT(DialogueManager)
    bool blocksPickup() const override { return disableTrigger; }
    static constexpr double kClosingSeconds = 1;

    Handle<TextLabel> dialogueText;
    Handle<UiImage> buttonIconBase; // the advance control's icon; hidden during a popup
    PictureRef buttonIconArrow;     // more sentences follow
    PictureRef buttonIconX;         // the last sentence is shown
    Handle<Animator> animator;      // the box's "isOpen"
    Handle<SceneObject> DialogueButtonUI;
    Handle<Animator> DialogueButtonAnim; // from DialogueButtonUI at begin; "isOpen" slides it in
    Handle<Animator> TapTutorialAnim;    // the tap prompt; its "isNear" is set by the tap spots
    bool disableTrigger = false;
    bool dialogueOn = false;
    bool firstUI_Click = false;
    std::deque<std::string> sentences;
    Handle<SceneObject> dialogueUI;

    static inline Handle<DialogueManager> Instance;

    void onCreate() override;
    void onBegin() override;

    void StartDialogue(const Dialogue& dialogue);
    void PopupDialogue(const Dialogue& dialogue);
    void DisplayNextSentence();
    void EndDialogue();
    void ButtonOn();
    Sequence FadeAnimation();

private:
    void openBox();
    void queueSentences(const Dialogue& dialogue);
    void setPlayerPaused(bool paused);
};

} // namespace lv
