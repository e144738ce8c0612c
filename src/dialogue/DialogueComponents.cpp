#include "dialogue/DialogueComponents.h"

#include "dialogue/AnimatedUiOffset.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueTrigger.h"
#include "dialogue/EasterEgg.h"
#include "dialogue/NPC_AppearTrigger.h"
#include "dialogue/NPCanimator.h"
#include "dialogue/TapTutorial.h"
#include "localization/MyUiText.h"
#include "platform/animation/Animator.h"
#include "platform/content/Registry.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace lv {

void registerDialogueComponents(ComponentRegistry& registry) {
    using M = DialogueManager;
    registry.add<M>("DialogueManager")
        .field("dialogueText", &M::dialogueText)
        .field("buttonIconBase", &M::buttonIconBase)
        .field("buttonIconArrow", &M::buttonIconArrow)
        .field("buttonIconX", &M::buttonIconX)
        .field("animator", &M::animator)
        .field("DialogueButtonUI", &M::DialogueButtonUI)
        .field("DialogueButtonAnim", &M::DialogueButtonAnim)
        .field("TapTutorialAnim", &M::TapTutorialAnim)
        .field("disableTrigger", &M::disableTrigger)
        .field("dialogueOn", &M::dialogueOn)
        .field("firstUI_Click", &M::firstUI_Click)
        .field("dialogueUI", &M::dialogueUI)
        .op("DisplayNextSentence", &M::DisplayNextSentence)
        .op("EndDialogue", &M::EndDialogue)
        .op("ButtonOn", &M::ButtonOn);

    using T = DialogueTrigger;
    registry.add<T>("DialogueTrigger")
        .field("dialogue", &T::dialogue)
        .field("isOn", &T::isOn)
        .field("isCube", &T::isCube)
        .op("StartDialogue", &T::StartDialogue)
        .op("ItemActive", &T::ItemActive)
        .op("AnimEnd", &T::AnimEnd)
        .op("UIon", &T::UIon)
        .op("UIend", &T::UIend);

    registry.add<NPCanimator>("NPCanimator")
        .field("anim", &NPCanimator::anim)
        .field("Sitting", &NPCanimator::Sitting);
    registry.add<NPC_AppearTrigger>("NPC_AppearTrigger")
        .field("TargetNPC", &NPC_AppearTrigger::TargetNPC)
        .field("NPC_Animator", &NPC_AppearTrigger::NPC_Animator);
    registry.add<TapTutorial>("TapTutorial")
        .field("text", &TapTutorial::text)
        .field("isPlatform", &TapTutorial::isPlatform)
        .field("isCube", &TapTutorial::isCube)
        .field("isForest", &TapTutorial::isForest);
    registry.add<EasterEgg>("EasterEgg");
    registry.add<AnimatedUiOffset>("AnimatedUiOffset");
}

} // namespace lv
