// Ray casts: Bullet's broad phase finds the objects whose boxes the ray crosses, and each of
// their colliders is met exactly (RayShapes). Layers are read live from the objects, so a layer
// changed a moment ago already counts; a body's colliders each answer for their own layer.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/RayShapes.h"
#include "platform/physics/WorldState.h"

namespace lv::detail {

namespace {
const glm::vec4 kRayHitColour{1.0f, 0.2f, 0.2f, 1.0f};
const glm::vec4 kRayMissColour{0.6f, 0.6f, 0.6f, 1.0f};
const glm::vec4 kNormalColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kLongestDrawnMiss = 100.0f;

class RayCaster : public btBroadphaseRayCallback {
public:
    RayCaster(uint32_t mask, bool all, const glm::vec3& origin, const glm::vec3& dir, float length)
        : mask_(mask), all_(all), origin_(origin), dir_(dir), length_(length) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
        if (!owner) return true;
        if (owner->collider) {
            test(*owner->collider, object->getWorldTransform());
        } else if (owner->body) {
            const btTransform& at = owner->body->body->getWorldTransform();
            for (ColliderRecord* s : owner->body->solids)
                test(*s, at * s->relative);
        }
        return true;
    }

    std::vector<RaycastHit> hits;

private:
    void test(const ColliderRecord& r, const btTransform& at) {
        if (!r.alive() || !(layerBit(r.collider->layer()) & mask_)) return;
        const float reach = all_ || hits.empty() ? length_ : hits.front().distance;
        const btMatrix3x3& basis = at.getBasis();
        const glm::vec3 localOrigin = toGlm(at.invXform(toBt(origin_)));
        const glm::vec3 localDir = toGlm(basis.transpose() * toBt(dir_));
        const auto entry = rayEnter(r.simulated, localOrigin, localDir, reach);
        if (!entry) return;
        // Of two colliders met at the same distance the older one wins, whatever order the
        // broad phase visits them in.
        if (!all_ && !hits.empty() && entry->distance == hits.front().distance &&
            r.collider->id() > hits.front().collider->id())
            return;
        RaycastHit hit;
        hit.collider = r.collider;
        hit.distance = entry->distance;
        hit.point = origin_ + dir_ * entry->distance;
        hit.normal = toGlm(basis * toBt(entry->normal));
        if (all_)
            hits.push_back(hit);
        else
            hits.assign(1, hit);
    }

    uint32_t mask_;
    bool all_;
    glm::vec3 origin_;
    glm::vec3 dir_;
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
        // Unlimited: far enough to leave everything in the world behind.
        btVector3 lo, hi;
        broadphase_->getBroadphaseAabb(lo, hi);
        const glm::vec3 far = glm::max(glm::abs(toGlm(lo) - origin), glm::abs(toGlm(hi) - origin));
        reach = glm::length(far) + 1.0f;
    }
    RayCaster caster(layerMask, all, origin, dir, reach);
    broadphase_->rayTest(toBt(origin), toBt(origin + dir * reach), caster);
    std::vector<RaycastHit> hits = std::move(caster.hits);
    if (all)
        // Ties (two colliders met at one point) keep the order of their ids.
        std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.collider->id() < b.collider->id();
        });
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
