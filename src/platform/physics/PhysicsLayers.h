#pragma once
// Layers as the physics world sees them: an object's layer (0-31) is one bit of a 32-bit mask,
// so a query or a filter names a set of layers as `layerBit(a) | layerBit(b)`.
#include <array>
#include <cstdint>

namespace lv {

constexpr int kLayerCount = 32;
// Content puts objects that ray casts should pass through (glass, decals, helpers) on layer 2.
constexpr int kIgnoreRaycastLayer = 2;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

constexpr uint32_t layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}
constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~layerBit(kIgnoreRaycastLayer);

// Which layers collide with which. Symmetric; every pair collides until told otherwise.
class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(kAllLayers); }
    // Out-of-range layers are ignored (the world reports them).
    void set(int a, int b, bool collide) {
        if (!layerBit(a) || !layerBit(b)) return;
        rows_[a] = collide ? rows_[a] | layerBit(b) : rows_[a] & ~layerBit(b);
        rows_[b] = collide ? rows_[b] | layerBit(a) : rows_[b] & ~layerBit(a);
    }
    bool collides(int a, int b) const { return layerBit(a) && (rows_[a] & layerBit(b)) != 0; }
    uint32_t row(int layer) const { return layerBit(layer) ? rows_[layer] : 0u; }

private:
    std::array<uint32_t, kLayerCount> rows_;
};

} // namespace lv
