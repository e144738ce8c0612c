#pragma once
// Records the scene it is in as the continue point ("levelToLoad") when its scene begins. Every
// scene from the opening story on holds one; the boot and title scenes do not.
#include <cstdint>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class SaveManager : public Component {
    LV_COMPONENT(SaveManager)
    std::int32_t scene = 0;

    void onBegin() override;
};

} // namespace lv
