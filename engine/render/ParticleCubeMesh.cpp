/*
 * Expands particles into world-space vertices on the CPU. The constructor sorts the mesh's
 * triangles into flat faces once; each Build then tests every particle against the view and either
 * emits its faces turned to the eye or a single point. Opaque and see-through output is collected
 * in separate lists and joined at the end, so that each kind is one contiguous range to draw. The
 * vertex and index buffers are shared by all particles and refilled by every Build.
 */
#include "engine/render/ParticleCubeMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRendererBatches.h"
#include "engine/render/RenderRegistry.h"

namespace vg {

namespace {

// Marks a mesh corner that the current cube has not yet emitted.
constexpr uint32_t NoCorner = std::numeric_limits<uint32_t>::max();
// Normals closer than this, on planes closer than that, make one face.
constexpr float SameDirection = 0.999f, SamePlane = 1e-4f;

Vector3 Position(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}

Vector3 Normal(const MeshVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}

// Rounded by hand: lround is a library call, and this runs for every corner of every cube.
uint8_t Byte(float unit) {
    return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
}

int8_t SignedByte(float unit) {
    const float scaled = std::clamp(unit, -1.0f, 1.0f) * 127.0f;
    // The cast drops the fraction towards zero, so the half must carry the sign: -0.5 scales to
    // -63.5 and becomes -64, as 0.5 becomes 64.
    return static_cast<int8_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

std::array<int8_t, 4> Pack(Vector3 normal) {
    return {SignedByte(normal.x), SignedByte(normal.y), SignedByte(normal.z), 0};
}

std::array<uint8_t, 4> Pack(Color color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

}  // namespace

// Groups triangles by plane, so that facing is tested once per face and not per triangle. A plain
// box of 12 triangles gives 6 faces with 6 corner indices each.
ParticleCubeMesh::ParticleCubeMesh(MeshData cube) : _cube(std::move(cube)) {
    const size_t corners = _cube.vertices.size();
    for (size_t i = 0; i + 2 < _cube.indices.size(); i += 3) {
        const uint32_t a = _cube.indices[i], b = _cube.indices[i + 1], c = _cube.indices[i + 2];
        // A mesh whose indices run past its corners draws nothing of that triangle.
        if (a >= corners || b >= corners || c >= corners)
            continue;
        const Vector3 normal =
            (Normal(_cube.vertices[a]) + Normal(_cube.vertices[b]) + Normal(_cube.vertices[c])).Normalized();
        const Vector3 point = Position(_cube.vertices[a]);
        auto face = std::find_if(_faces.begin(), _faces.end(), [&](const Face& f) {
            // Parallel normals alone are not enough: two steps of a stair face the same way but
            // lie on different planes.
            return Vector3::Dot(f.normal, normal) > SameDirection &&
                   std::abs(Vector3::Dot(f.normal, point - f.point)) < SamePlane;
        });
        if (face == _faces.end())
            face = _faces.insert(_faces.end(), Face{normal, Pack(normal), point, {}});
        face->corners.insert(face->corners.end(), {a, b, c});
    }
    _cube.Bounds(_boxMin, _boxMax);
    _corner.assign(corners, NoCorner);
    for (const MeshVertex& v : _cube.vertices) {
        _cornerNormals.push_back(Pack(Normal(v)));
        // One channel below 255 on any corner, alpha included, turns on the colour multiplication
        // in AddFace.
        for (uint8_t channel : v.color)
            _whiteCorners = _whiteCorners && channel == 255;
    }
}

void ParticleCubeMesh::Build(const RenderRegistry& registry, const Matrix4x4& viewProjection, Vector3 eye,
                             float pixelsPerUnit) {
    _vertices.clear();
    _indices.clear();
    for (Lists* lists : {&_opaque, &_seeThrough}) {
        lists->indices.clear();
        lists->points.clear();
    }
    _shown = 0;
    const Frustum frustum(viewProjection, Vector3{}, std::numeric_limits<float>::infinity());
    const Vector3 sides = _boxMax - _boxMin;
    const float width = std::max({sides.x, sides.y, sides.z});
    for (const CubeParticles* list : registry.Particles())
        for (const CubeParticles::Cube& cube : list->cubes) {
            // Written as a negation so that a NaN size is skipped along with zero and negative
            // ones.
            if (!(cube.size > 0) ||
                !frustum.MayShow(cube.center + _boxMin * cube.size, cube.center + _boxMax * cube.size))
                continue;
            const float distance = (eye - cube.center).Magnitude();
            // Width on screen is width * size * pixelsPerUnit / distance; multiplying out avoids
            // dividing by zero at the eye. A 0.1 wide cube at 800 pixels per unit is 4 pixels wide
            // at distance 20 (80 < 160, a point) and 16 at distance 5 (80 < 40 fails, faces).
            const bool small = width * cube.size * pixelsPerUnit < SmallCubePixels * distance;
            Add(cube, eye, small, cube.color.a < MeshRendererBatches::OpaqueAlpha ? _seeThrough : _opaque);
        }
    _indices = _opaque.indices;
    _indices.insert(_indices.end(), _seeThrough.indices.begin(), _seeThrough.indices.end());
    _opaqueTriangles = {0, _opaque.indices.size()};
    _seeThroughTriangles = {_opaque.indices.size(), _seeThrough.indices.size()};
    // Points go in after all face corners, so the indices already written stay right. Each range's
    // start is read before its points are appended.
    _opaquePoints = {_vertices.size(), _opaque.points.size()};
    _vertices.insert(_vertices.end(), _opaque.points.begin(), _opaque.points.end());
    _seeThroughPoints = {_vertices.size(), _seeThrough.points.size()};
    _vertices.insert(_vertices.end(), _seeThrough.points.begin(), _seeThrough.points.end());
}

// Emits one cube into the given lists and counts it if anything came out. With the eye inside a
// box no face turns towards it, so nothing is drawn.
void ParticleCubeMesh::Add(const CubeParticles::Cube& cube, Vector3 eye, bool small, Lists& lists) {
    const Color8 tint = Pack(cube.color);
    const Face* best = nullptr;
    float bestFacing = 0;
    bool shown = false;
    for (const Face& face : _faces) {
        // Back faces would be culled anyway; leaving them out halves what the driver shades.
        const float facing = Vector3::Dot(face.normal, eye - (cube.center + face.point * cube.size));
        if (facing <= 0)
            continue;
        if (small) {
            // A small cube only remembers the face whose plane the eye is farthest in front of;
            // its normal goes to the point.
            if (!best || facing > bestFacing) {
                best = &face;
                bestFacing = facing;
            }
            continue;
        }
        AddFace(face, cube, tint, lists.indices);
        shown = true;
    }
    if (best) {
        const Vector3 sides = (_boxMax - _boxMin) * cube.size;
        const Vector3& c = cube.center;
        lists.points.push_back({{c.x, c.y, c.z}, std::max({sides.x, sides.y, sides.z}), best->normal8, tint});
        shown = true;
    }
    if (shown)
        ++_shown;
    // Forgets this cube's vertices, or the next cube would reuse corners placed here. Small cubes
    // never touch the table.
    if (!small)
        std::fill(_corner.begin(), _corner.end(), NoCorner);
}

void ParticleCubeMesh::AddFace(const Face& face, const CubeParticles::Cube& cube, Color8 tint,
                               std::vector<uint32_t>& indices) {
    for (uint32_t c : face.corners) {
        // A corner used by several triangles is emitted once and then reused by index, so a box
        // face with four vertices costs four for its six indices.
        if (_corner[c] == NoCorner) {
            _corner[c] = static_cast<uint32_t>(_vertices.size());
            const MeshVertex& corner = _cube.vertices[c];
            const Vector3 p = cube.center + Position(corner) * cube.size;
            Color8 color = tint;
            if (!_whiteCorners)
                for (size_t i = 0; i < 4; ++i)
                    color[i] = static_cast<uint8_t>((tint[i] * corner.color[i] + 127) / 255);
            _vertices.push_back({{p.x, p.y, p.z}, 0, _cornerNormals[c], color});
        }
        indices.push_back(_corner[c]);
    }
}

}  // namespace vg
