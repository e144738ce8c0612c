#pragma once
// Registers the episode finales' components.
namespace lv {
class ComponentRegistry;
void registerFinaleComponents(ComponentRegistry& registry);
} // namespace lv
