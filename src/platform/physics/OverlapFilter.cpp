/*
 * Bullet asks needBroadphaseCollision about two proxies; it reads the BulletOwner behind each
 * object's user pointer and leaves the verdict to pairAllowed. The matrix is held by reference, so
 * later questions see a changed layer pair.
 */
#include "platform/physics/OverlapFilter.h"

#include "platform/physics/WorldState.h"

namespace lv::detail {

namespace {
bool carries(const BodyRecord* carrier, const BodyRecord* body) {
    // The walk starts at the body's own carrier, so a body does not count as carrying itself, and
    // indirect carriers count too.
    for (const BodyRecord* c = body->carrier; c; c = c->carrier)
        if (c == carrier) return true;
    return false;
}
bool shapeless(const BulletOwner& o) {
    return !o.collider && o.body && o.body->solids.empty();
}
} // namespace

bool pairAllowed(const BulletOwner& a, const BulletOwner& b, const CollisionMatrix& matrix) {
    if (!a.body && !b.body) return false;
    if (!matrix.collides(a.layer, b.layer)) return false;
    if (shapeless(a) || shapeless(b)) return false;
    // carries looks one way up the chain, so both orders are asked.
    if (a.body && b.body && (a.body == b.body || carries(a.body, b.body) || carries(b.body, a.body)))
        return false;
    return true;
}

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* a = o0 ? static_cast<const BulletOwner*>(o0->getUserPointer()) : nullptr;
    const auto* b = o1 ? static_cast<const BulletOwner*>(o1->getUserPointer()) : nullptr;
    // An object without an owner pairs with nothing.
    return a && b && pairAllowed(*a, *b, matrix_);
}

} // namespace lv::detail
