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
    registry.addEnum<CanvasMatch>({{"Height", CanvasMatch::Height}, {"Width", CanvasMatch::Width}});
    registry.addEnum<TextAlign>(
        {{"Left", TextAlign::Left}, {"Centre", TextAlign::Centre}, {"Right", TextAlign::Right}});
    registry.addEnum<TextVerticalAlign>({{"Top", TextVerticalAlign::Top},
                                         {"Middle", TextVerticalAlign::Middle},
                                         {"Bottom", TextVerticalAlign::Bottom}});

    registry.add<Canvas>("Canvas")
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("match", &Canvas::match)
        .field("sortOrder", &Canvas::sortOrder);
    registry.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("offset", &RectTransform::offset)
        .field("size", &RectTransform::size);
    registry.add<UiImage>("Image")
        .field("picture", &UiImage::picture)
        .field("colour", &UiImage::colour)
        .field("raycastTarget", &UiImage::raycastTarget);
    registry.add<TextLabel>("TextLabel")
        .field("text", &TextLabel::text)
        .field("fontSize", &TextLabel::fontSize)
        .field("colour", &TextLabel::colour)
        .field("alignment", &TextLabel::alignment)
        .field("verticalAlignment", &TextLabel::verticalAlignment)
        .field("wrap", &TextLabel::wrap)
        .field("raycastTarget", &TextLabel::raycastTarget);
    registry.add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("normalColour", &Button::normalColour)
        .field("pressedColour", &Button::pressedColour)
        .field("disabledColour", &Button::disabledColour);
    registry.add<Slider>("Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("onValueChanged", &Slider::onValueChanged);
    registry.add<VirtualJoystick>("VirtualJoystick")
        .field("joystickName", &VirtualJoystick::joystickName)
        .field("deadZone", &VirtualJoystick::deadZone)
        .field("floating", &VirtualJoystick::floating);
}

} // namespace lv
