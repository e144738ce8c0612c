/*
 * Fills the caller's registry with the component types that make up dialogue.
 */
#include "dialogue/DialogueComponents.h"

#include "dialogue/AnimatedUiOffset.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueTrigger.h"
#include "dialogue/EasterEgg.h"
#include "dialogue/NPC_AppearTrigger.h"
#include "dialogue/NPCanimator.h"
#include "dialogue/TapTutorial.h"
#include "localization/MyUiText.h"
#include "platform/content/Registry.h"

namespace lv {

// A new dialogue component needs its own line here before content can name it. Dialogue is absent
// because it is a field value read through FieldTraits.
void registerDialogueComponents(ComponentRegistry& registry) {
    registry.add<DialogueManager>();
    registry.add<DialogueTrigger>();
    registry.add<NPCanimator>();
    registry.add<NPC_AppearTrigger>();
    registry.add<TapTutorial>();
    registry.add<EasterEgg>();
    registry.add<AnimatedUiOffset>();
}

} // namespace lv
