#pragma once
// The built-in shapes, sized as content expects them (all centred on the object's origin):
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Capsule   radius 0.5, height 2 along Y (hemispherical ends)
//   Cylinder  radius 0.5, height 2 along Y, capped
//   Plane     10 x 10 in XZ, facing +Y
//   Quad      1 x 1 in XY, facing -Z (seen by a camera that looks along +Z)
#include "platform/render/MeshData.h"

namespace lv {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// Round shapes come in two tessellations: Low for things small on screen and for shadows, where
// facets cannot be seen, since a software GL spends most of a frame on vertices.
enum class MeshDetail { Full, Low };

MeshData makePrimitiveMesh(PrimitiveShape shape, MeshDetail detail = MeshDetail::Full);

} // namespace lv
