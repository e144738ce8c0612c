/*
 * Makes the UI components and their enums known to the registry that content and bindings are
 * resolved against. The enums go in first, then the component types.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/content/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {

void registerUiComponents(ComponentRegistry& registry) {
    // The strings are the spellings the registry knows for the enum values, so changing one breaks
    // content that uses it.
    registry.addEnum<CanvasMatch>({{"Height", CanvasMatch::Height}, {"Width", CanvasMatch::Width}});
    registry.addEnum<TextAlign>(
        {{"Left", TextAlign::Left}, {"Centre", TextAlign::Centre}, {"Right", TextAlign::Right}});
    registry.addEnum<TextVerticalAlign>({{"Top", TextVerticalAlign::Top},
                                         {"Middle", TextVerticalAlign::Middle},
                                         {"Bottom", TextVerticalAlign::Bottom}});

    registry.add<Canvas>();
    registry.add<RectTransform>();
    // Goes by the name "Image", given in its class declaration, not by the class name.
    registry.add<UiImage>();
    registry.add<TextLabel>();
    registry.add<Button>();
    registry.add<Slider>();
    registry.add<VirtualJoystick>();
}

} // namespace lv
