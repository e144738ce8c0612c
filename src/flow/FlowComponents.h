#pragma once
namespace lv {
class ComponentRegistry;
// Scene flow, saves, fades, the progress display and the menus' small screens.
void registerFlowComponents(ComponentRegistry& registry);
} // namespace lv
