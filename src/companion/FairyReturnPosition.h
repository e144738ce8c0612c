#pragma once
// The point the fairy flies back to. While the fairy is at its anchor the point keeps to the
// fairy's start marker; while the fairy is away it stays where the fairy set off.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class FairyReturnPosition : public Component {
    LV_COMPONENT(FairyReturnPosition)
    void onFrame() override;
};

} // namespace lv
