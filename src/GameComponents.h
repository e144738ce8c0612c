#pragma once
// Registers every component of the game's own folders (flow, localization, player, ...).
namespace lv {
class ComponentRegistry;
void registerGameComponents(ComponentRegistry& registry);
} // namespace lv
