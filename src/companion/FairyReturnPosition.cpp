#include "companion/FairyReturnPosition.h"

#include "companion/FairyMovement.h"

namespace lv {

void FairyReturnPosition::onFrame() {
    FairyMovement* fairy = FairyMovement::Instance.get();
    if (!fairy || fairy->onGo || !fairy->startPosition) return;
    object().setPosition(fairy->startPosition->position());
}

} // namespace lv
