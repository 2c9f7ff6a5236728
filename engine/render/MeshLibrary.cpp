/*
 * Builds triangle meshes in CPU memory and keeps them in a map by name. The constructor fills in a
 * cube and a double-sided quad through the same Add that callers use. Boxes are made of six faces;
 * each face or triangle appends its own vertices first and then indices offset by the vertices
 * already there, so one mesh can be built up from many calls.
 */
#include "engine/render/MeshLibrary.h"

#include <cmath>

namespace vg {

namespace {

void PushVertex(MeshData& mesh, Vector3 p, Vector3 n, float u, float v, Color c) {
    // Clamped before scaling so the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float x) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(x) * 255.0f)); };
    mesh.vertices.push_back(
        {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}});
}

// One face seen from outside: the viewer looks along -normal, right and up as they see them.
void AddFace(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 halfRight, Vector3 halfUp, Color c) {
    // Taken before the pushes, as the indices below count from the face's first corner: on a mesh
    // with 4 vertices they become 4, 5, 6, 4, 6, 7.
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    PushVertex(mesh, center - halfRight - halfUp, normal, 0, 0, c);
    PushVertex(mesh, center + halfRight - halfUp, normal, 1, 0, c);
    PushVertex(mesh, center + halfRight + halfUp, normal, 1, 1, c);
    PushVertex(mesh, center - halfRight + halfUp, normal, 0, 1, c);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + i);
}

}  // namespace

MeshLibrary::MeshLibrary() {
    MeshData cube;
    AddBox(cube, {0, 0, 0}, {1, 1, 1}, Color::White());
    Add("cube", std::move(cube));
    MeshData quad;
    AddFace(quad, {0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0}, Color::White());
    quad.doubleSided = true;
    Add("quad", std::move(quad));
}

void MeshData::Bounds(Vector3& min, Vector3& max) const {
    min = max = Vector3{};
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p{vertices[i].position[0], vertices[i].position[1], vertices[i].position[2]};
        // The first corner replaces the origin instead of joining it; otherwise a mesh spanning 2
        // to 3 would report 0 to 3.
        min = i == 0 ? p : Vector3::Min(min, p);
        max = i == 0 ? p : Vector3::Max(max, p);
    }
}

void MeshLibrary::Add(const std::string& name, MeshData mesh) {
    _meshes[name] = std::move(mesh);
}

// The pointer refers to the map's own element. Adding other names leaves it valid; adding the same
// name again changes the mesh behind it.
const MeshData* MeshLibrary::Find(const std::string& name) const {
    auto it = _meshes.find(name);
    return it == _meshes.end() ? nullptr : &it->second;
}

// Names come out sorted, since the map is ordered.
std::vector<std::string> MeshLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, mesh] : _meshes)
        names.push_back(name);
    return names;
}

void MeshLibrary::AddTriangle(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Color color) {
    // Left-handed world: counter-clockwise on screen from outside means this cross points inward.
    Vector3 n = -Vector3::Cross(b - a, c - a).Normalized();
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    PushVertex(mesh, a, n, 0, 0, color);
    PushVertex(mesh, b, n, 1, 0, color);
    PushVertex(mesh, c, n, 0.5f, 1, color);
    for (uint32_t i : {0u, 1u, 2u})
        mesh.indices.push_back(base + i);
}

void MeshLibrary::AddBox(MeshData& m, Vector3 c, Vector3 size, Color color) {
    Vector3 h = size * 0.5f;
    // Per face: normal, then right and up as seen from outside (right = Cross(up, -normal) in this
    // left-handed world), so corners run counter-clockwise on screen.
    AddFace(m, c + Vector3{h.x, 0, 0}, {1, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, color);
    AddFace(m, c - Vector3{h.x, 0, 0}, {-1, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, color);
    AddFace(m, c + Vector3{0, h.y, 0}, {0, 1, 0}, {h.x, 0, 0}, {0, 0, h.z}, color);
    AddFace(m, c - Vector3{0, h.y, 0}, {0, -1, 0}, {-h.x, 0, 0}, {0, 0, h.z}, color);
    AddFace(m, c + Vector3{0, 0, h.z}, {0, 0, 1}, {-h.x, 0, 0}, {0, h.y, 0}, color);
    AddFace(m, c - Vector3{0, 0, h.z}, {0, 0, -1}, {h.x, 0, 0}, {0, h.y, 0}, color);
}

}  // namespace vg
