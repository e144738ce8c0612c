#pragma once

namespace lv {

class ComponentRegistry;

// Input has no components of its own; it registers the names of its enums, so a component field
// that holds a touch phase reads and writes it by name in content and in the trace.
void registerInputComponents(ComponentRegistry& registry);

} // namespace lv
