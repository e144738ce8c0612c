#pragma once
// Authored references that a component cannot work without. A missing one is a content mistake:
// the component names it once, with its object's path, and switches itself off instead of failing
// at every frame.
#include <initializer_list>

namespace lv {

class Component;

struct NamedReference {
    const char* field;
    bool present;
};

// True when every reference is present; otherwise logs an error for each missing one and
// disables the owner.
bool requireReferences(Component& owner, std::initializer_list<NamedReference> references);

} // namespace lv
