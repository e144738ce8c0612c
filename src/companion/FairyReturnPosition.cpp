/*
 * Copies the fairy's start marker onto this object each frame, doing nothing while there is no
 * fairy or no marker.
 */
#include "companion/FairyReturnPosition.h"
#include "platform/content/Registry.h"

#include "companion/FairyMovement.h"

namespace lv {

void FairyReturnPosition::describe(TypeBuilder<FairyReturnPosition>&) {}

void FairyReturnPosition::onFrame() {
    FairyMovement* fairy = FairyMovement::Instance.get();
    if (!fairy || fairy->onGo || !fairy->startPosition) return;
    object().setPosition(fairy->startPosition->position());
}

} // namespace lv
