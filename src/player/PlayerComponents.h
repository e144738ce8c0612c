#pragma once
namespace lv {

class ComponentRegistry;

// PlayerControl, PlayerCollider, CameraMovement, Billboard, Ledge, LandTrigger, PlayerSound, WaterFall,
// MovementAnchor, FalseBridge and Goal, with their fields, operations and enums.
void registerPlayerComponents(ComponentRegistry& registry);

} // namespace lv
