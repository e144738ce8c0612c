/*
 * Picks a button's tint and carries out its click, first through the active listener components
 * beside it and then through the onClick bindings, which run only when the engine has a UI
 * service.
 */
#include "platform/ui/Button.h"
#include "platform/content/Registry.h"

#include "platform/ui/ButtonClickListener.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiService.h"

namespace lv {

void Button::describe(TypeBuilder<Button>& type) {
    type.LV_FIELD(interactable)
        .LV_FIELD(onClick)
        .LV_FIELD(normalColour)
        .LV_FIELD(pressedColour)
        .LV_FIELD(disabledColour);
}

glm::vec4 Button::tint() const {
    if (!interactable) return disabledColour;
    return pressed_ ? pressedColour : normalColour;
}

void Button::click() {
    // The listener interface is not a Component, so a cross-cast is needed to reach the active and
    // enabled state.
    for (ButtonClickListener* listener : object().getComponents<ButtonClickListener>())
        if (auto* c = dynamic_cast<Component*>(listener); c && c->isActiveAndEnabled())
            engine().guard(c, "onButtonClick", [&] { listener->onButtonClick(); });
    if (UiService* ui = engine().service<UiService>()) ui->callBindings(onClick, *this, "onClick");
}

void Button::onBegin() {
    if (UiService* ui = engine().service<UiService>()) ui->checkBindings(onClick, *this, "onClick");
}

} // namespace lv
