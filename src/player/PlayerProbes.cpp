// The obstacle and edge probes of a Move frame: two short rays ahead of the model and three long
// ones down from in front of its feet, cast in a fixed order. A probe may clear isWalking, or end
// the probes, leaving isWalking as it is for this frame. Also the walk's check for ground under
// the body.
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayerControl.h"

namespace lv {

namespace {

constexpr uint32_t kFrontProbeLayers = kAllLayers & ~layerBit(PlayerControl::kPlayerLayer);
// How far below the body's lowest point ground still holds a walking body up.
constexpr float kGroundReach = 0.05f;

bool tagged(const RaycastHit& hit, std::string_view tag) {
    return hit.collider->object().compareTag(tag);
}

std::optional<RaycastHit> cast(PhysicsWorld& world, const SceneObject& from, const glm::vec3& direction,
                               float length, uint32_t layers) {
    return world.raycast(from.position(), direction, length, layers);
}

} // namespace

void PlayerControl::CheckColliderRay() {
    PhysicsWorld* world = engine().service<PhysicsWorld>();
    if (!world) return;

    // A ramp right ahead lets the player walk on whatever the other probes would say.
    if (SceneObject* p = frontRayPos.get()) {
        if (auto hit = cast(*world, *p, p->forward(), kFrontProbeLength, kFrontProbeLayers)) {
            if (tagged(*hit, "Ramp")) return;
            if (!hit->collider->isTrigger) {
                log("collider in front");
                isWalking = false;
            }
        }
    }
    // Higher up, any solid stops the walk, a ramp's too: only a ramp's volume lets it on.
    if (SceneObject* p = frontRayPosHigh.get()) {
        if (auto hit = cast(*world, *p, p->forward(), kFrontProbeLength, kFrontProbeLayers)) {
            if (!hit->collider->isTrigger)
                isWalking = false;
            else if (tagged(*hit, "Ramp"))
                return;
        }
    }
    // A drop deeper than cliffDistance stops the walk unless it lands on a "Fallable" surface;
    // near "Fallable" ground ends the probes.
    for (const Handle<SceneObject>* point : {&cliffRayPos, &cliffRayPosRight, &cliffRayPosLeft}) {
        SceneObject* p = point->get();
        if (!p) continue;
        auto hit = cast(*world, *p, -p->up(), kEdgeProbeLength, kDefaultRaycastLayers);
        if (!hit) continue;
        const bool fallable = tagged(*hit, "Fallable");
        if (hit->distance > cliffDistance) {
            if (!fallable) isWalking = false;
        } else if (fallable) {
            return;
        }
    }
}

bool PlayerControl::groundBelow() const {
    PhysicsWorld* world = engine().service<PhysicsWorld>();
    const Collider* body = object().getComponent<Collider>();
    if (!world || !body) return true;
    const glm::vec3 from = object().position();
    const float reach = from.y - body->bounds().min().y + kGroundReach;
    for (const RaycastHit& hit : world->raycastAll(from, {0, -1, 0}, reach, kFrontProbeLayers))
        if (!hit.collider->isTrigger) return true;
    return false;
}

} // namespace lv
