#pragma once

namespace lv {

class ComponentRegistry;
class Content;

// Canvas, RectTransform, Image, TextLabel, Button, Slider, VirtualJoystick and their enums.
void registerUiComponents(ComponentRegistry& registry);
// Pictures: content/pictures/<name>.png (or .jpg), named by images.
void addUiAssetKinds(Content& content);

} // namespace lv
