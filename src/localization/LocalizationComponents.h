#pragma once
namespace lv {
class ComponentRegistry;
// LanguageManager, MyUiText, TitleImage, NarManager, LanguageCanvas_B, UpdateCaller and Location.
void registerLocalizationComponents(ComponentRegistry& registry);
} // namespace lv
