// The frame's particle cubes as one mesh in world space: each cube with only the faces that turn
// towards the eye, none outside the view, and the cubes too small on screen to show their faces as
// single points in the colour of the face that looks most at the eye. A software driver pays about
// as much for one instance of an instanced draw as for a hundred vertices, and as much for a
// triangle a pixel wide as for a large one; a blast shows some two thousand cubes, most of them
// chips a few pixels wide.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/render/CubeParticles.h"
#include "engine/render/MeshLibrary.h"

namespace vg {

class RenderRegistry;

class ParticleCubeMesh {
public:
    // A face's corner, or a point: placed in the world, with the face's outward normal (-127..127
    // a unit) and the colour; `pointSize` is a point's width in world units, 0 for a corner.
    struct Vertex {
        float position[3];
        float pointSize;
        std::array<int8_t, 4> normal;
        std::array<uint8_t, 4> color;
    };
    struct Range {
        size_t first = 0, count = 0;
    };

    // Below this width on screen a cube is drawn as a point.
    static constexpr float SmallCubePixels = 8;

    // `cube` is what each particle is drawn as: centred on it and scaled by its size.
    explicit ParticleCubeMesh(MeshData cube);

    // Gathers the registry's particles inside the view volume of `viewProjection`, seen from `eye`;
    // `pixelsPerUnit` is the width in pixels of a unit seen from a unit away.
    void Build(const RenderRegistry& registry, const Matrix4x4& viewProjection, Vector3 eye,
               float pixelsPerUnit);

    // Face corners first, then the points.
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    // The faces' triangles, three corners each.
    const std::vector<uint32_t>& Indices() const { return _indices; }
    // Of Indices(): the opaque or the see-through cubes' triangles.
    Range Triangles(bool translucent) const { return translucent ? _seeThroughTriangles : _opaqueTriangles; }
    // Of Vertices(): the opaque or the see-through points.
    Range Points(bool translucent) const { return translucent ? _seeThroughPoints : _opaquePoints; }
    // Cubes drawn, as faces or as points, in the last Build.
    size_t Shown() const { return _shown; }

private:
    using Normal8 = std::array<int8_t, 4>;
    using Color8 = std::array<uint8_t, 4>;
    // The mesh's triangles that share a plane, in the cube's own space.
    struct Face {
        Vector3 normal;  // outward
        Normal8 normal8;
        Vector3 point;
        std::vector<uint32_t> corners;  // three per triangle
    };
    struct Lists {
        std::vector<uint32_t> indices;
        std::vector<Vertex> points;
    };

    void Add(const CubeParticles::Cube& cube, Vector3 eye, bool small, Lists& lists);
    void AddFace(const Face& face, const CubeParticles::Cube& cube, Color8 tint,
                 std::vector<uint32_t>& indices);

    MeshData _cube;
    std::vector<Face> _faces;
    std::vector<Normal8> _cornerNormals;
    bool _whiteCorners = true;  // so a corner takes the particle's colour as it is
    Vector3 _boxMin, _boxMax;
    std::vector<uint32_t> _corner;  // this cube's vertex of each of the mesh's corners, or none
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    Lists _opaque, _seeThrough;
    Range _opaqueTriangles, _seeThroughTriangles, _opaquePoints, _seeThroughPoints;
    size_t _shown = 0;
};

}  // namespace vg
