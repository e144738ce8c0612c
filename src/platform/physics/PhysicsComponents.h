#pragma once
// Makes Rigidbody, BoxCollider, SphereCollider and CapsuleCollider available to scene files.
namespace lv {

class ComponentRegistry;

void registerPhysicsComponents(ComponentRegistry& registry);

} // namespace lv
