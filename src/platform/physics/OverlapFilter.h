#pragma once
// Decides which Bullet objects may pair at all. It replaces Bullet's own group test (which files
// static and kinematic objects apart and would let a kinematic capsule walk through a static
// trigger) with the game's rules: the layer matrix, and no pair without a body on either side,
// inside one body, between a carried body and its carriers, or with a body that has no solid
// shape. Refusing static pairs early also spares the narrow phase most of its work.
#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsLayers.h"

namespace lv::detail {

struct BulletOwner;

bool pairAllowed(const BulletOwner& a, const BulletOwner& b, const CollisionMatrix& matrix);

class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    const CollisionMatrix& matrix_;
};

} // namespace lv::detail
