#include "scenes/StandInBlockView.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace vg::scenes {

namespace {
const Vector3Int Neighbours[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
}

bool StandInBlockView::SeeThrough(const std::string& itemId) {
    return itemId.find("glass") != std::string::npos;
}

void StandInBlockView::Set(Vector3Int cell, const std::string& itemId) {
    if (itemId.empty())
        _cells.erase(cell);
    else
        _cells[cell] = itemId;
    _dirty = true;
}

void StandInBlockView::Fill(Vector3Int from, Vector3Int to, const std::string& itemId) {
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x)
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y)
            for (int z = std::min(from.z, to.z); z <= std::max(from.z, to.z); ++z)
                Set({x, y, z}, itemId);
}

void StandInBlockView::SetMasksEnabled(bool enabled) {
    if (_masks == enabled)
        return;
    _masks = enabled;
    _dirty = true;
}

const std::map<std::string, InstanceBatch>& StandInBlockView::Batches() {
    if (_dirty)
        Rebuild();
    return _batches;
}

void StandInBlockView::Rebuild() {
    ++_version;
    for (auto& [id, batch] : _batches) {
        batch.matrices.clear();
        batch.faceMasks.clear();
    }
    for (const auto& [cell, id] : _cells) {
        InstanceBatch& batch = _batches[id];
        batch.material = "block/" + id;
        batch.version = _version;
        batch.matrices.push_back(Matrix4x4::Translate(cell.ToVector3() + Vector3{0.5f, 0.5f, 0.5f}));
        uint8_t mask = 0;
        for (int face = 0; face < 6; ++face) {
            auto it = _cells.find(cell + Neighbours[face]);
            // A face shows unless a solid block, or another block of the same see-through kind, covers it.
            const bool covered = it != _cells.end() && (!SeeThrough(it->second) || it->second == id);
            if (!_masks || !covered)
                mask |= static_cast<uint8_t>(1u << face);
        }
        batch.faceMasks.push_back(mask);
    }
    for (auto it = _batches.begin(); it != _batches.end();) {
        if (it->second.matrices.empty())
            it = _batches.erase(it);
        else
            ++it;
    }
    _dirty = false;
}

void StandInBlockView::Update() {
    IRenderer* renderer = scene().Context().renderer;
    if (!renderer)
        return;
    for (const auto& [id, batch] : Batches())
        renderer->DrawMeshInstanced(batch);
}

}  // namespace vg::scenes
