#pragma once
// A push button. A finger (or the mouse as finger 0) that goes down on it and is lifted over it
// again clicks it, as on a phone; sliding off before lifting cancels. A click calls every binding
// of onClick in order. While not interactable it takes presses (nothing underneath gets them) but
// does nothing and cannot be selected.
#include <glm/vec4.hpp>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/ui/UiBinding.h"
#include "platform/ui/UiElement.h"

namespace lv {

class Button : public UiElement {
    LV_COMPONENT(Button)
    bool interactable = true;
    std::vector<UiBinding> onClick;
    // Multiplied into the button's image by the renderer, by state.
    glm::vec4 normalColour{1, 1, 1, 1};
    glm::vec4 pressedColour{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColour{0.78f, 0.78f, 0.78f, 0.5f};

    // A finger holds it and is over it.
    bool pressed() const { return pressed_; }
    glm::vec4 tint() const;

    // Tells the ButtonClickListener components beside it, then calls the onClick bindings (a
    // finger's release over the button, or a scripted press).
    void click();

    void onBegin() override;
    void onDisable() override { pressed_ = false; }

private:
    friend class UiService;
    bool pressed_ = false;
};

} // namespace lv
