// Meshes by name, as CPU data a backend uploads: the engine's own unit cube and quad, and whatever
// the game registers (items, characters, block models). Helpers build meshes from boxes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace vg {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside on screen
    bool doubleSided = false;

    // The smallest box around the corners; a point at the origin when there are none.
    void Bounds(Vector3& min, Vector3& max) const;
};

class MeshLibrary {
public:
    // Holds "cube" (unit, centred) and "quad" (unit, facing -z, double-sided) from the start.
    MeshLibrary();

    // Registers or replaces a mesh under its name.
    void Add(const std::string& name, MeshData mesh);
    // The named mesh, or null for a name nobody registered.
    const MeshData* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

    // An axis-aligned box; every face gets the whole 0..1 texture square.
    static void AddBox(MeshData& mesh, Vector3 center, Vector3 size, Color color);
    // One triangle, corners counter-clockwise seen from outside.
    static void AddTriangle(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Color color);

private:
    std::map<std::string, MeshData, std::less<>> _meshes;
};

}  // namespace vg
