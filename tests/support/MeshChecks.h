// Checks every mesh test makes: the extent of a mesh, and that its triangles are well formed and
// face outwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshLibrary.h"

namespace vg::test {

struct MeshExtent {
    Vector3 min, max;
};

inline Vector3 MeshPoint(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}

inline MeshExtent MeshBounds(const MeshData& m) {
    MeshExtent e{MeshPoint(m.vertices.at(0)), MeshPoint(m.vertices.at(0))};
    for (const auto& v : m.vertices) {
        e.min = Vector3::Min(e.min, MeshPoint(v));
        e.max = Vector3::Max(e.max, MeshPoint(v));
    }
    return e;
}

inline void ExpectWellFormedAndWoundOutwards(const MeshData& m, const std::string& name) {
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    for (uint32_t i : m.indices)
        ASSERT_LT(i, m.vertices.size()) << name;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& c = m.vertices[m.indices[t + 2]];
        // Counter-clockwise seen from outside in a left-handed world: the cross points inwards.
        Vector3 inward = Vector3::Cross(MeshPoint(b) - MeshPoint(a), MeshPoint(c) - MeshPoint(a));
        Vector3 normal{a.normal[0], a.normal[1], a.normal[2]};
        ASSERT_LT(Vector3::Dot(inward, normal), 0.0f) << name << " triangle " << t / 3;
    }
}

}  // namespace vg::test
