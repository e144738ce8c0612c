// Ray casts. Bullet's stock ray filter is two-way (the ray has a group too) and would miss
// objects whose mask leaves out the ray's group; ours asks only whether the object's colliders
// have a layer in the query mask, then checks the very collider hit (a body may mix layers).
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/WorldState.h"

namespace lv::detail {

namespace {
const glm::vec4 kRayHitColour{1.0f, 0.2f, 0.2f, 1.0f};
const glm::vec4 kRayMissColour{0.6f, 0.6f, 0.6f, 1.0f};
const glm::vec4 kNormalColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kLongestDrawnMiss = 100.0f;

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const WorldState& world, uint32_t mask, bool all, const btVector3& from, const btVector3& to,
                 float length)
        : world_(world), mask_(mask), all_(all), from_(from), to_(to), length_(length) {}

    // Layers are read live, so a layer changed a moment ago already counts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = object ? static_cast<const BulletOwner*>(object->getUserPointer()) : nullptr;
        if (!owner) return false;
        if (owner->collider) return wanted(owner->collider);
        if (owner->body)
            for (const ColliderRecord* s : owner->body->solids)
                if (wanted(s)) return true;
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1
                              ? r.m_localShapeInfo->m_triangleIndex
                              : -1;
        const ColliderRecord* rec = world_.colliderOf(r.m_collisionObject, child);
        if (!wanted(rec)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (normal.length2() > 0) normal.normalize();
        RaycastHit hit;
        hit.collider = rec->collider;
        hit.point = toGlm(from_.lerp(to_, r.m_hitFraction));
        hit.normal = toGlm(normal);
        hit.distance = r.m_hitFraction * length_;
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction; // keeps the full length open for further hits
        }
        if (!hits.empty() && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    bool wanted(const ColliderRecord* r) const {
        return r && r->alive() && (layerBit(r->collider->layer()) & mask_) != 0;
    }

    const WorldState& world_;
    uint32_t mask_;
    bool all_;
    btVector3 from_;
    btVector3 to_;
    float length_;
};
} // namespace

std::vector<RaycastHit> WorldState::castRay(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask, bool all) {
    const float len = glm::length(direction);
    if (!(len > 0) || !std::isfinite(len) || !(maxDistance > 0)) return {};
    const glm::vec3 dir = direction / len;
    float reach = maxDistance;
    if (std::isinf(reach)) {
        // Unlimited: far enough to leave everything in the world behind, and no further, so the
        // hit distance keeps its precision.
        btVector3 lo, hi;
        broadphase_->getBroadphaseAabb(lo, hi);
        const glm::vec3 far = glm::max(glm::abs(toGlm(lo) - origin), glm::abs(toGlm(hi) - origin));
        reach = glm::length(far) + 1.0f;
    }
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + dir * reach);
    RayCollector collector(*this, layerMask, all, from, to, reach);
    world_->rayTest(from, to, collector);
    std::vector<RaycastHit> hits = std::move(collector.hits);
    if (all)
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (debugView) {
        if (hits.empty()) {
            debugRays.push_back({origin, origin + dir * std::min(reach, kLongestDrawnMiss), kRayMissColour});
        } else {
            debugRays.push_back({origin, hits.back().point, kRayHitColour});
            for (const RaycastHit& h : hits)
                debugRays.push_back({h.point, h.point + h.normal * 0.25f, kNormalColour});
        }
    }
    return hits;
}

} // namespace lv::detail
