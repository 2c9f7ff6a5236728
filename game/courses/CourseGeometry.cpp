/*
 * Turns a layout's boxes into solid platforms and instanced cubes. Build first collects every
 * filled cell, then goes over the boxes again to create one collider object per box and to add the
 * cells with an exposed face to a batch per block name. LateUpdate only submits those stored
 * batches, so drawing repeats no layout work.
 */
#include "game/courses/CourseGeometry.h"

#include <unordered_set>

#include "engine/core/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/frame/GameLayers.h"

namespace vg {

void CourseGeometry::Build(const CourseLayout& layout) {
    // Filled completely before any faces are chosen, because a box listed later can cover a face
    // of an earlier one.
    std::unordered_set<Vector3Int> occupied;
    for (const CourseBox& box : layout.boxes) {
        Vector3Int lo = box.Min(), hi = box.Max();
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z)
                    occupied.insert({x, y, z});
    }

    // The order fixes the mask bits: bit 0 is +x, bit 1 is -x, and so on up to bit 5 for -z.
    const Vector3Int sides[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::unordered_set<Vector3Int> drawn;
    int index = 0;
    for (const CourseBox& box : layout.boxes) {
        Vector3Int lo = box.Min(), hi = box.Max();
        GameObject* platform = scene().CreateGameObject("Platform " + std::to_string(index++));
        platform->SetLayer(GameLayers::Blocks);
        platform->transform().SetParent(&transform(), false);
        // Both corners are inclusive, hence the + 1: x from 2 to 4 is three cells, giving size 3
        // and a centre at 2 + 1.5 = 3.5.
        Vector3 size(static_cast<float>(hi.x - lo.x + 1), static_cast<float>(hi.y - lo.y + 1),
                     static_cast<float>(hi.z - lo.z + 1));
        platform->transform().SetPosition(
            Vector3(static_cast<float>(lo.x), static_cast<float>(lo.y), static_cast<float>(lo.z)) +
            size * 0.5f);
        platform->AddComponent<BoxCollider>()->SetSize(size);

        InstanceBatch& batch = _batches["block/" + box.block];
        batch.material = "block/" + box.block;
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z) {
                    Vector3Int cell{x, y, z};
                    // Where boxes overlap, the first one listed owns the cell.
                    if (!drawn.insert(cell).second)
                        continue;
                    uint8_t mask = 0;
                    // A bit is set where the neighbour is empty: a cell open only at the top gets
                    // 4, a lone cube gets 63.
                    for (int f = 0; f < 6; ++f)
                        if (!occupied.contains(cell + sides[f]))
                            mask |= static_cast<uint8_t>(1u << f);
                    // A fully enclosed cell is not rendered, yet it is already in drawn and so
                    // still counts towards _cellCount.
                    if (mask == 0)
                        continue;
                    batch.matrices.push_back(Matrix4x4::Translate(Vector3(static_cast<float>(x) + 0.5f,
                                                                          static_cast<float>(y) + 0.5f,
                                                                          static_cast<float>(z) + 0.5f)));
                    // Pushed in step with the matrix, so the same index in both lists describes
                    // the same cube.
                    batch.faceMasks.push_back(mask);
                }
        ++batch.version;
    }
    _cellCount = static_cast<int>(drawn.size());
}

void CourseGeometry::LateUpdate() {
    IRenderer* renderer = scene().Context().renderer;
    if (!renderer)
        return;
    for (const auto& [material, batch] : _batches)
        if (!batch.matrices.empty())
            renderer->DrawMeshInstanced(batch);
}

}  // namespace vg
