#pragma once

namespace lv {

class ComponentRegistry;

// Canvas, RectTransform, Image, TextLabel, Button, Slider, VirtualJoystick and their enums. Images
// name pictures of the asset kind "picture", which the renderer adds to Content, since it loads them.
void registerUiComponents(ComponentRegistry& registry);

} // namespace lv
