// The built-in meshes, made in code from boxes: the unit cube, a quad, the bed and the held or
// thrown items. CPU data only; a backend uploads it.
#pragma once

#include <cstdint>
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
};

class MeshLibrary {
public:
    // Fills out and answers true for a built-in name; false leaves out untouched.
    static bool Build(const std::string& name, MeshData& out);
    static const std::vector<std::string>& BuiltInNames();
    // An axis-aligned box; every face gets the whole 0..1 texture square.
    static void AddBox(MeshData& mesh, Vector3 center, Vector3 size, Color color);
};

}  // namespace vg
