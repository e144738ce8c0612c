#pragma once
// The dialogue box, dialogue zones, character staging and tap prompts, for content to name.
namespace lv {
class ComponentRegistry;
void registerDialogueComponents(ComponentRegistry& registry);
} // namespace lv
