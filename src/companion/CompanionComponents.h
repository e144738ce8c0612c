#pragma once
// The fairy, the item side of carrying and the small item decorations, for content to name.
namespace lv {
class ComponentRegistry;
void registerCompanionComponents(ComponentRegistry& registry);
} // namespace lv
