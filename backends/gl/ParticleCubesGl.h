// The frame's particle cubes on the GL side: one vertex and index store, filled anew each frame,
// drawn with the particle program as triangles (the faces) and points (the smallest cubes).
#pragma once

#include "engine/render/ParticleCubeMesh.h"

namespace vg {

class ParticleCubesGl {
public:
    // The GL context must be current.
    ParticleCubesGl();
    ~ParticleCubesGl();
    ParticleCubesGl(const ParticleCubesGl&) = delete;
    ParticleCubesGl& operator=(const ParticleCubesGl&) = delete;

    void Upload(const ParticleCubeMesh& mesh);
    // Draw calls of the last upload's see-through or opaque cubes, with the particle program in
    // use; answers how many calls that took.
    int Draw(const ParticleCubeMesh& mesh, bool translucent);

private:
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    size_t _vertexCapacity = 0, _indexCapacity = 0;
};

}  // namespace vg
