#pragma once
// One of the treehouse's three themed platforms, a trigger volume. A cube set down on it (an
// "Item" lying inside while the player carries nothing) whose name holds the platform's word
// ("Arcade", "Books", "Playground"; case-sensitive) sets the platform's flag on the manager and
// lights one more step of the progress display. The same cube carried off again clears the flag
// and steps the display back. Other cubes, and cubes pushed or falling off, count for nothing.
#include <string_view>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class Collider;

class TR_TreehousePlatform : public Component {
    LV_COMPONENT(TR_TreehousePlatform)
    enum class platformType : int32_t { arcade = 0, books = 1, playground = 2 };

    bool cubeIsIn = false;
    platformType platform = platformType::arcade;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // The word a cube's name must contain to belong here.
    std::string_view word() const;

private:
    bool* managerFlag() const;
};

} // namespace lv
