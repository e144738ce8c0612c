#pragma once
// Registers the components of every puzzle folder (see src/puzzles/CMakeLists.txt).
namespace lv {
class ComponentRegistry;
void registerPuzzleComponents(ComponentRegistry& registry);
} // namespace lv
