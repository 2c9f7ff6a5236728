// Layer names and the collision matrix: which of the 32 layers meet in movement and triggers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/physics/LayerMask.h"

namespace vg {

class PhysicsLayers {
public:
    static constexpr int Count = 32;

    // Layer 0 is "Default" and layer 5 "UI"; the scenes name the rest.
    PhysicsLayers();

    void SetLayerName(int layer, std::string name);
    const std::string& LayerToName(int layer) const;
    // -1 for a name no layer has.
    int NameToLayer(const std::string& name) const;
    // Mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string> names) const;

    // Symmetric: layer a meets b exactly when b meets a. Every pair meets until told otherwise.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // The layers that layer meets.
    LayerMask CollisionMaskOf(int layer) const;
    // Counts the changes to the matrix, so that bodies at rest know when to look again.
    uint64_t Version() const { return _version; }

private:
    std::array<std::string, Count> _names;
    std::array<uint32_t, Count> _matrix;
    uint64_t _version = 0;
};

}  // namespace vg
