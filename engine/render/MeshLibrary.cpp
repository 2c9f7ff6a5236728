#include "engine/render/MeshLibrary.h"

#include <cmath>

namespace vg {

namespace {

void PushVertex(MeshData& mesh, Vector3 p, Vector3 n, float u, float v, Color c) {
    auto byte = [](float x) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(x) * 255.0f)); };
    mesh.vertices.push_back(
        {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}});
}

// One face seen from outside: the viewer looks along -normal, right and up as they see them.
void AddFace(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 halfRight, Vector3 halfUp, Color c) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    PushVertex(mesh, center - halfRight - halfUp, normal, 0, 0, c);
    PushVertex(mesh, center + halfRight - halfUp, normal, 1, 0, c);
    PushVertex(mesh, center + halfRight + halfUp, normal, 1, 1, c);
    PushVertex(mesh, center - halfRight + halfUp, normal, 0, 1, c);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + i);
}

void AddTriangle(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Color color) {
    // Left-handed world: counter-clockwise on screen from outside means this cross points inward.
    Vector3 n = -Vector3::Cross(b - a, c - a).Normalized();
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    PushVertex(mesh, a, n, 0, 0, color);
    PushVertex(mesh, b, n, 1, 0, color);
    PushVertex(mesh, c, n, 0.5f, 1, color);
    for (uint32_t i : {0u, 1u, 2u})
        mesh.indices.push_back(base + i);
}

const Color Wood = Color::FromRgb(122, 84, 48);
const Color DarkWood = Color::FromRgb(78, 52, 30);
const Color Steel = Color::FromRgb(200, 205, 212);
const Color Iron = Color::FromRgb(120, 124, 130);
const Color DarkMetal = Color::FromRgb(58, 60, 66);

void BuildQuad(MeshData& m) {
    AddFace(m, {0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0}, Color::White());
    m.doubleSided = true;
}

void BuildBed(MeshData& m) {
    // Two cells along +z, the pillow at +z; the bottom sits on the floor of a cell whose centre is the
    // origin.
    const Color red = Color::FromRgb(178, 34, 34);
    const Color white = Color::FromRgb(236, 236, 236);
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.9f, 0.9f})
            MeshLibrary::AddBox(m, {x, -0.40625f, z}, {0.2f, 0.1875f, 0.2f}, DarkWood);
    MeshLibrary::AddBox(m, {0, -0.21875f, 0}, {1, 0.1875f, 2}, Wood);
    MeshLibrary::AddBox(m, {0, -0.03125f, -0.275f}, {1, 0.1875f, 1.45f}, red);
    MeshLibrary::AddBox(m, {0, -0.0625f, 0.725f}, {1, 0.125f, 0.55f}, white);
    MeshLibrary::AddBox(m, {0, 0.02f, 0.72f}, {0.8f, 0.12f, 0.42f}, white);
}

void BuildPick(MeshData& m) {
    MeshLibrary::AddBox(m, {0, 0.4f, 0}, {0.08f, 0.8f, 0.08f}, Wood);
    MeshLibrary::AddBox(m, {0, 0.8f, 0}, {0.44f, 0.1f, 0.1f}, Iron);
    for (float s : {-1.0f, 1.0f}) {
        MeshLibrary::AddBox(m, {s * 0.27f, 0.75f, 0}, {0.14f, 0.09f, 0.09f}, Iron);
        MeshLibrary::AddBox(m, {s * 0.36f, 0.68f, 0}, {0.08f, 0.09f, 0.08f}, Steel);
    }
}

void BuildSword(MeshData& m) {
    MeshLibrary::AddBox(m, {0, -0.02f, 0}, {0.09f, 0.06f, 0.09f}, DarkMetal);
    MeshLibrary::AddBox(m, {0, 0.1f, 0}, {0.07f, 0.2f, 0.07f}, Wood);
    MeshLibrary::AddBox(m, {0, 0.22f, 0}, {0.32f, 0.05f, 0.1f}, DarkMetal);
    MeshLibrary::AddBox(m, {0, 0.6f, 0}, {0.11f, 0.72f, 0.035f}, Steel);
    MeshLibrary::AddBox(m, {0, 0.99f, 0}, {0.055f, 0.07f, 0.03f}, Steel);
}

void BuildCrossbow(MeshData& m) {
    MeshLibrary::AddBox(m, {0, 0, 0.15f}, {0.08f, 0.08f, 0.7f}, Wood);
    MeshLibrary::AddBox(m, {0, 0, 0.45f}, {0.8f, 0.06f, 0.06f}, DarkWood);
    for (float s : {-1.0f, 1.0f})
        MeshLibrary::AddBox(m, {s * 0.42f, 0, 0.4f}, {0.06f, 0.06f, 0.14f}, DarkWood);
    MeshLibrary::AddBox(m, {0, 0, 0.33f}, {0.8f, 0.015f, 0.015f}, Color::FromRgb(225, 220, 200));
    MeshLibrary::AddBox(m, {0, -0.08f, 0.02f}, {0.03f, 0.08f, 0.04f}, DarkMetal);
    MeshLibrary::AddBox(m, {0, 0.05f, 0.5f}, {0.03f, 0.03f, 0.3f}, Iron);
}

void BuildBolt(MeshData& m) {
    MeshLibrary::AddBox(m, {0, 0, 0}, {0.035f, 0.035f, 0.5f}, Color::FromRgb(150, 110, 70));
    MeshLibrary::AddBox(m, {0, 0, 0.27f}, {0.07f, 0.07f, 0.07f}, Iron);
    MeshLibrary::AddBox(m, {0, 0, -0.21f}, {0.12f, 0.01f, 0.08f}, Color::White());
    MeshLibrary::AddBox(m, {0, 0, -0.21f}, {0.01f, 0.12f, 0.08f}, Color::White());
}

void BuildGun(MeshData& m) {
    MeshLibrary::AddBox(m, {0, 0, 0.1f}, {0.1f, 0.14f, 0.45f}, DarkMetal);
    MeshLibrary::AddBox(m, {0, 0.03f, 0.42f}, {0.05f, 0.05f, 0.22f}, Iron);
    MeshLibrary::AddBox(m, {0, -0.15f, -0.04f}, {0.08f, 0.2f, 0.1f}, Wood);
    MeshLibrary::AddBox(m, {0, -0.12f, 0.14f}, {0.06f, 0.14f, 0.08f}, DarkMetal);
    MeshLibrary::AddBox(m, {0, 0.09f, -0.05f}, {0.03f, 0.04f, 0.05f}, Iron);
}

void BuildGem(MeshData& m) {
    const Color c = Color::White();
    Vector3 top{0, 0.3f, 0}, bottom{0, -0.3f, 0};
    Vector3 ring[4] = {{0.2f, 0, 0}, {0, 0, 0.2f}, {-0.2f, 0, 0}, {0, 0, -0.2f}};
    for (int i = 0; i < 4; ++i) {
        Vector3 a = ring[i], b = ring[(i + 1) % 4];
        AddTriangle(m, a, b, top, c);
        AddTriangle(m, b, a, bottom, c);
    }
}

}  // namespace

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

const std::vector<std::string>& MeshLibrary::BuiltInNames() {
    static const std::vector<std::string> names = {"cube",     "quad", "bed", "pick",  "sword",
                                                   "crossbow", "bolt", "gun", "ingot", "gem"};
    return names;
}

bool MeshLibrary::Build(const std::string& name, MeshData& out) {
    MeshData m;
    if (name == "cube") {
        AddBox(m, {0, 0, 0}, {1, 1, 1}, Color::White());
    } else if (name == "quad") {
        BuildQuad(m);
    } else if (name == "bed") {
        BuildBed(m);
    } else if (name == "pick") {
        BuildPick(m);
    } else if (name == "sword") {
        BuildSword(m);
    } else if (name == "crossbow") {
        BuildCrossbow(m);
    } else if (name == "bolt") {
        BuildBolt(m);
    } else if (name == "gun") {
        BuildGun(m);
    } else if (name == "ingot") {
        AddBox(m, {0, 0, 0}, {0.5f, 0.18f, 0.25f}, Color::White());
    } else if (name == "gem") {
        BuildGem(m);
    } else {
        return false;
    }
    out = std::move(m);
    return true;
}

}  // namespace vg
