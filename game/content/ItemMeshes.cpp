/*
 * Turns a name into triangles: Build picks a builder by exact name, and the builder appends
 * coloured boxes, or bare triangles for the gem, to one mesh. Names is the list that Register
 * walks and Has searches, so a new item needs both an entry there and a branch in Build; an entry
 * without a branch makes Register throw.
 */
#include "game/content/ItemMeshes.h"

#include <algorithm>
#include <stdexcept>

namespace vg {

namespace {

const Color Wood = Color::FromRgb(122, 84, 48);
const Color DarkWood = Color::FromRgb(78, 52, 30);
const Color Steel = Color::FromRgb(200, 205, 212);
const Color Iron = Color::FromRgb(120, 124, 130);
const Color DarkMetal = Color::FromRgb(58, 60, 66);

// c is the centre and size the full extent, not half: a box at y 0.4 that is 0.8 tall runs from 0
// to 0.8.
void Box(MeshData& m, Vector3 c, Vector3 size, Color color) {
    MeshLibrary::AddBox(m, c, size, color);
}

void BuildBed(MeshData& m) {
    // Two cells along +z, the pillow at +z; the bottom sits on the floor of a cell whose centre is the
    // origin.
    const Color red = Color::FromRgb(178, 34, 34);
    const Color white = Color::FromRgb(236, 236, 236);
    // The legs rise from -0.5, the cell floor, to -0.3125, where the frame begins; their outer
    // sides are flush with its corners.
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.9f, 0.9f})
            Box(m, {x, -0.40625f, z}, {0.2f, 0.1875f, 0.2f}, DarkWood);
    Box(m, {0, -0.21875f, 0}, {1, 0.1875f, 2}, Wood);
    // Blanket and sheet meet at z 0.45 without overlapping: the blanket covers -1 to 0.45, the
    // sheet 0.45 to 1. The pillow sinks 0.04 into the sheet.
    Box(m, {0, -0.03125f, -0.275f}, {1, 0.1875f, 1.45f}, red);
    Box(m, {0, -0.0625f, 0.725f}, {1, 0.125f, 0.55f}, white);
    Box(m, {0, 0.02f, 0.72f}, {0.8f, 0.12f, 0.42f}, white);
}

void BuildPick(MeshData& m) {
    Box(m, {0, 0.4f, 0}, {0.08f, 0.8f, 0.08f}, Wood);
    Box(m, {0, 0.8f, 0}, {0.44f, 0.1f, 0.1f}, Iron);
    for (float s : {-1.0f, 1.0f}) {
        // Each piece overlaps its neighbour by 0.02 sideways and sits lower, so the head bends
        // down without gaps: the bar ends at 0.22 and this piece starts at 0.20.
        Box(m, {s * 0.27f, 0.75f, 0}, {0.14f, 0.09f, 0.09f}, Iron);
        Box(m, {s * 0.36f, 0.68f, 0}, {0.08f, 0.09f, 0.08f}, Steel);
    }
}

void BuildSword(MeshData& m) {
    // Stacked along +y from a grip that starts at the origin. Neighbours overlap a little to hide
    // the joins: the guard ends at 0.245, the blade starts at 0.24.
    Box(m, {0, -0.02f, 0}, {0.09f, 0.06f, 0.09f}, DarkMetal);
    Box(m, {0, 0.1f, 0}, {0.07f, 0.2f, 0.07f}, Wood);
    Box(m, {0, 0.22f, 0}, {0.32f, 0.05f, 0.1f}, DarkMetal);
    Box(m, {0, 0.6f, 0}, {0.11f, 0.72f, 0.035f}, Steel);
    Box(m, {0, 0.99f, 0}, {0.055f, 0.07f, 0.03f}, Steel);
}

void BuildCrossbow(MeshData& m) {
    Box(m, {0, 0, 0.15f}, {0.08f, 0.08f, 0.7f}, Wood);
    Box(m, {0, 0, 0.45f}, {0.8f, 0.06f, 0.06f}, DarkWood);
    for (float s : {-1.0f, 1.0f})
        Box(m, {s * 0.42f, 0, 0.4f}, {0.06f, 0.06f, 0.14f}, DarkWood);
    // The string sits at z 0.33, exactly the rear face of the bow's end pieces, which are centred
    // at 0.4 and 0.14 deep.
    Box(m, {0, 0, 0.33f}, {0.8f, 0.015f, 0.015f}, Color::FromRgb(225, 220, 200));
    Box(m, {0, -0.08f, 0.02f}, {0.03f, 0.08f, 0.04f}, DarkMetal);
    Box(m, {0, 0.05f, 0.5f}, {0.03f, 0.03f, 0.3f}, Iron);
}

void BuildBolt(MeshData& m) {
    Box(m, {0, 0, 0}, {0.035f, 0.035f, 0.5f}, Color::FromRgb(150, 110, 70));
    Box(m, {0, 0, 0.27f}, {0.07f, 0.07f, 0.07f}, Iron);
    // Two thin plates crossed at right angles make the fins, flush with the shaft's tail at z
    // -0.25.
    Box(m, {0, 0, -0.21f}, {0.12f, 0.01f, 0.08f}, Color::White());
    Box(m, {0, 0, -0.21f}, {0.01f, 0.12f, 0.08f}, Color::White());
}

void BuildGun(MeshData& m) {
    // Points along +z; the barrel starts at 0.31, just inside this body, which ends at 0.325.
    Box(m, {0, 0, 0.1f}, {0.1f, 0.14f, 0.45f}, DarkMetal);
    Box(m, {0, 0.03f, 0.42f}, {0.05f, 0.05f, 0.22f}, Iron);
    Box(m, {0, -0.15f, -0.04f}, {0.08f, 0.2f, 0.1f}, Wood);
    Box(m, {0, -0.12f, 0.14f}, {0.06f, 0.14f, 0.08f}, DarkMetal);
    Box(m, {0, 0.09f, -0.05f}, {0.03f, 0.04f, 0.05f}, Iron);
}

void BuildGem(MeshData& m) {
    const Color c = Color::White();
    Vector3 top{0, 0.3f, 0}, bottom{0, -0.3f, 0};
    Vector3 ring[4] = {{0.2f, 0, 0}, {0, 0, 0.2f}, {-0.2f, 0, 0}, {0, 0, -0.2f}};
    for (int i = 0; i < 4; ++i) {
        // The remainder joins the last corner back to the first. Below, the lower triangle swaps a
        // and b so that both halves wind the same way seen from outside; with one order for both,
        // one half would face inward.
        Vector3 a = ring[i], b = ring[(i + 1) % 4];
        MeshLibrary::AddTriangle(m, a, b, top, c);
        MeshLibrary::AddTriangle(m, b, a, bottom, c);
    }
}

// A small standing figure, the bot spawner as it lies in a hand or on the ground.
void BuildBot(MeshData& m) {
    // The same colours as the BoxCharacterLook defaults, at half the size of its two-unit figure:
    // feet at 0, crown at 1. The numbers are copies, so a change there doesn't reach this mesh.
    const Color skin = Color::FromRgb(226, 180, 140), shirt = Color::FromRgb(60, 110, 200);
    const Color trousers = Color::FromRgb(50, 52, 90);
    for (float x : {-0.0625f, 0.0625f})
        Box(m, {x, 0.1875f, 0}, {0.125f, 0.375f, 0.125f}, trousers);
    Box(m, {0, 0.5625f, 0}, {0.25f, 0.375f, 0.125f}, shirt);
    for (float x : {-0.1875f, 0.1875f})
        Box(m, {x, 0.5625f, 0}, {0.12f, 0.375f, 0.12f}, skin);
    Box(m, {0, 0.875f, 0}, {0.25f, 0.25f, 0.25f}, skin);
}

}  // namespace

const std::vector<std::string>& ItemMeshes::Names() {
    static const std::vector<std::string> names = {"bed", "pick",  "sword", "crossbow", "bolt",
                                                   "gun", "ingot", "gem",   "bot"};
    return names;
}

bool ItemMeshes::Has(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

MeshData ItemMeshes::Build(const std::string& name) {
    MeshData m;
    if (name == "bed")
        BuildBed(m);
    else if (name == "pick")
        BuildPick(m);
    else if (name == "sword")
        BuildSword(m);
    else if (name == "crossbow")
        BuildCrossbow(m);
    else if (name == "bolt")
        BuildBolt(m);
    else if (name == "gun")
        BuildGun(m);
    else if (name == "ingot")
        Box(m, {0, 0, 0}, {0.5f, 0.18f, 0.25f}, Color::White());
    else if (name == "gem")
        BuildGem(m);
    else if (name == "bot")
        BuildBot(m);
    else
        throw std::invalid_argument("No item mesh is called '" + name + "'");
    return m;
}

void ItemMeshes::Register(MeshLibrary& library) {
    for (const std::string& name : Names())
        library.Add(name, Build(name));
}

}  // namespace vg
