// What a particle effect shows: axis-aligned cubes at world positions, each of its own size and
// colour. The effect fills the list as it simulates and enters it in the scene's render registry
// while it is enabled; the renderer reads every entered list when it draws.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace vg {

class RenderRegistry;

class CubeParticles {
public:
    struct Cube {
        Vector3 center;
        float size = 0;
        Color color;
    };

    CubeParticles() = default;
    // Entered lists are known to the registry by address: a copy starts out of it.
    CubeParticles(const CubeParticles& other) : cubes(other.cubes) {}
    CubeParticles& operator=(const CubeParticles& other) {
        cubes = other.cubes;
        return *this;
    }
    ~CubeParticles();

    std::vector<Cube> cubes;

private:
    friend class RenderRegistry;
    RenderRegistry* _registry = nullptr;
    size_t _registryIndex = 0;
};

}  // namespace vg
