/*
 * Keeps one name and one 32-bit row per layer, where bit b of row a says whether layers a and b
 * meet. A change writes both rows, so a lookup reads only one, and raises the version that the
 * physics step compares to decide whether to wake its sleepers. Layers outside 0..31 throw, except
 * in LayersCollide, which answers false.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Errors.h"

namespace vg {

namespace {
void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsLayers::Count)
        throw ArgumentOutOfRangeException("layer");
}
}  // namespace

PhysicsLayers::PhysicsLayers() {
    _matrix.fill(0xFFFFFFFFu);
    _names[0] = "Default";
    _names[5] = "UI";
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    _names[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    CheckLayer(layer);
    return _names[static_cast<size_t>(layer)];
}

int PhysicsLayers::NameToLayer(const std::string& name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < Count; ++i)
        if (_names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string> names) const {
    LayerMask mask;
    for (const std::string& n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0)
            mask = mask | LayerMask::Of(layer);
    }
    return mask;
}

void PhysicsLayers::SetLayerCollision(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    auto& ra = _matrix[static_cast<size_t>(a)];
    auto& rb = _matrix[static_cast<size_t>(b)];
    // Counts even when the bit already had this value.
    ++_version;
    if (collide) {
        ra |= 1u << b;
        rb |= 1u << a;
    } else {
        // Parting layers 0 and 5 leaves row 0 at 0xFFFFFFDF and row 5 at 0xFFFFFFFE.
        ra &= ~(1u << b);
        rb &= ~(1u << a);
    }
}

bool PhysicsLayers::LayersCollide(int a, int b) const {
    if (a < 0 || a >= Count || b < 0 || b >= Count)
        return false;
    return (_matrix[static_cast<size_t>(a)] >> b) & 1u;
}

LayerMask PhysicsLayers::CollisionMaskOf(int layer) const {
    CheckLayer(layer);
    return LayerMask(_matrix[static_cast<size_t>(layer)]);
}

}  // namespace vg
