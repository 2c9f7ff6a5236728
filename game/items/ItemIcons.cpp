/*
 * Paints item icons in software. The constructor walks the item list once and stores one sprite
 * per distinct icon name; Find then only looks up finished sprites. Paint picks a mesh, turns its
 * vertices into a shared view, fits them to the square and fills the triangles against a depth
 * buffer, taking colour from the vertices and, for blocks, from the block texture too.
 */
#include "game/items/ItemIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/BlockTextures.h"
#include "engine/render/MeshLibrary.h"
#include "engine/ui/UiSprite.h"
#include "game/content/BlockTextureRecipes.h"
#include "game/content/ItemMeshes.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemsList.h"

namespace vg {

namespace {

// The view every icon shares: turned 45 degrees and tipped so the top shows.
Vector3 ToView(const float p[3]) {
    const float yaw = 45 * Mathf::Deg2Rad, pitch = -30 * Mathf::Deg2Rad;
    float x1 = p[0] * std::cos(yaw) + p[2] * std::sin(yaw);
    float z1 = -p[0] * std::sin(yaw) + p[2] * std::cos(yaw);
    // With a pitch of -30 degrees the point (0, 1, 0) lands at y 0.87, z -0.5: higher points come
    // nearer, as smaller z wins the depth test.
    float y2 = p[1] * std::cos(pitch) - z1 * std::sin(pitch);
    float z2 = p[1] * std::sin(pitch) + z1 * std::cos(pitch);
    return {x1, y2, z2};
}

// Pixels start fully transparent and depth at the largest float, so the first triangle to cover a
// pixel passes the depth test.
struct Painter {
    std::vector<uint8_t> rgba =
        std::vector<uint8_t>(static_cast<size_t>(ItemIcons::Size * ItemIcons::Size * 4), 0);
    std::vector<float> depth = std::vector<float>(static_cast<size_t>(ItemIcons::Size * ItemIcons::Size),
                                                  std::numeric_limits<float>::max());
};

// Expects the normal in model space, before the view turn, so that 0.5 separates the faces of an
// upright cube. The clamps keep a u or v of exactly 1 on the last texel instead of one past it.
Color SampleBlock(const BlockTexture& texture, Vector3 normal, float u, float v) {
    BlockFace face = normal.y > 0.5f    ? BlockFace::Top
                     : normal.y < -0.5f ? BlockFace::Bottom
                                        : BlockFace::Side;
    int x = std::clamp(static_cast<int>(u * BlockTexture::Size), 0, BlockTexture::Size - 1);
    int y = std::clamp(static_cast<int>(v * BlockTexture::Size), 0, BlockTexture::Size - 1);
    return texture.Pixel(0, face, x, y);
}

}  // namespace

ItemIcons::ItemIcons(const ItemsList& itemsList) {
    for (const Item* item : itemsList.Items()) {
        // Items that share an icon name get the picture of the first of them in the list.
        if (!item || item->Icon().empty() || _sprites.count(item->Icon()))
            continue;
        auto texture = std::make_shared<UiTexture>(Paint(*item));
        auto sprite = std::make_shared<UiSprite>();
        sprite->size = Vector2(Size, Size);
        sprite->texture = std::move(texture);
        _sprites.emplace(item->Icon(), std::move(sprite));
    }
}

std::shared_ptr<UiSprite> ItemIcons::Find(const std::string& iconName) const {
    auto it = _sprites.find(iconName);
    return it == _sprites.end() ? nullptr : it->second;
}

UiTexture ItemIcons::Paint(const IItem& item) {
    UiTexture out;
    out.id = NewUiTextureId();
    out.width = out.height = Size;
    out.version = 1;

    bool block = ItemExtensions::Is<IBlock>(item) && BlockTextureGenerator::IsBlockMaterial(item.Material());
    // Block items with a block material, and items whose mesh ItemMeshes does not have, use the
    // cube. The mesh is copied here, before the temporary MeshLibrary goes away.
    MeshData mesh =
        !block && ItemMeshes::Has(item.Mesh()) ? ItemMeshes::Build(item.Mesh()) : *MeshLibrary().Find("cube");
    BlockTexture texture;
    if (block)
        texture = BlockTextureRecipes::Generate(item.Material());

    // Same order as mesh.vertices, so mesh.indices address both.
    std::vector<Vector3> view;
    view.reserve(mesh.vertices.size());
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : mesh.vertices) {
        Vector3 p = ToView(v.position);
        view.push_back(p);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // Fit the model into the square with a small margin, centred.
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-4f});
    // The longer side takes 48 * 0.86 = 41.28 pixels, which leaves about 3.4 on either side. The
    // 1e-4 floor in extent keeps this division finite for a mesh without size.
    float scale = Size * 0.86f / extent;
    Vector2 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    auto toPixel = [&](Vector3 p) {
        return Vector3{(p.x - centre.x) * scale + Size * 0.5f, (p.y - centre.y) * scale + Size * 0.5f, p.z};
    };
    // Given in view space: left, up and towards the viewer (negative z). Normals must therefore
    // pass through ToView before the dot product.
    const Vector3 light = Vector3{-0.45f, 0.8f, -0.4f}.Normalized();

    Painter painter;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const MeshVertex* v[3];
        Vector3 s[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = &mesh.vertices[mesh.indices[t + static_cast<size_t>(k)]];
            s[k] = toPixel(view[mesh.indices[t + static_cast<size_t>(k)]]);
        }
        // The first vertex's normal lights the whole triangle. A unit normal gives a brightness
        // from 0.5, facing away from the light, to 1, facing it.
        Vector3 normal = ToView(v[0]->normal);
        float brightness = 0.5f + 0.5f * std::max(0.0f, Vector3::Dot(normal, light));
        // Twice the signed area. The weights below are divided by it, which cancels the winding
        // sign: triangles of both windings are filled and depth decides what shows.
        float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        // A triangle seen edge-on covers nothing and would make the weights divide by almost zero.
        if (std::fabs(area) < 1e-6f)
            continue;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
        int x1 = std::min(Size - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
        int y1 = std::min(Size - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Sampled at the pixel's centre. w0, w1 and w2 are the shares of the three corners
                // and add up to 1; a negative one means the centre lies outside.
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
                size_t at = static_cast<size_t>(y * Size + x);
                // On an exact tie the triangle drawn first keeps the pixel.
                if (z >= painter.depth[at])
                    continue;
                painter.depth[at] = z;
                Color c{0, 0, 0, 0};
                for (int k = 0; k < 3; ++k) {
                    float w = k == 0 ? w0 : k == 1 ? w1 : w2;
                    c.r += w * v[k]->color[0] / 255.0f;
                    c.g += w * v[k]->color[1] / 255.0f;
                    c.b += w * v[k]->color[2] / 255.0f;
                    c.a += w * v[k]->color[3] / 255.0f;
                }
                if (block) {
                    float u = w0 * v[0]->uv[0] + w1 * v[1]->uv[0] + w2 * v[2]->uv[0];
                    float vv = w0 * v[0]->uv[1] + w1 * v[1]->uv[1] + w2 * v[2]->uv[1];
                    Color texel = SampleBlock(
                        texture, Vector3{v[0]->normal[0], v[0]->normal[1], v[0]->normal[2]}, u, vv);
                    // The texel's alpha replaces the mesh's and is raised to at least 0.6, so a
                    // texel of 0.3 is stored as 153 and see-through blocks stay visible.
                    c = Color(c.r * texel.r, c.g * texel.g, c.b * texel.b, std::max(texel.a, 0.6f));
                }
                auto byte = [](float f) {
                    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f));
                };
                uint8_t* p = &painter.rgba[at * 4];
                // The nearer triangle overwrites the pixel, alpha included; nothing is blended
                // with what was there.
                p[0] = byte(c.r * brightness);
                p[1] = byte(c.g * brightness);
                p[2] = byte(c.b * brightness);
                p[3] = byte(c.a);
            }
    }
    out.rgba = std::move(painter.rgba);
    return out;
}

}  // namespace vg
