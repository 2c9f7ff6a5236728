/*
 * Keeps block ids by cell and turns them into one instance batch per id, with a six-bit face mask
 * for each block. Edits only mark the batches dirty, and the next call to Batches rebuilds them,
 * so many edits between two frames cost a single rebuild.
 */
#include "scenes/StandInBlockView.h"

#include "engine/scene/Scene.h"

namespace vg::scenes {

namespace {
// The index here is the bit number in a face mask: +x is bit 0 and -z is bit 5, so reordering the
// entries changes what each mask means.
const Vector3Int Neighbours[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
}

bool StandInBlockView::SeeThrough(const std::string& itemId) {
    return itemId.find("glass") != std::string::npos;
}

void StandInBlockView::Set(Vector3Int cell, const std::string& itemId) {
    _cells.Set(cell, itemId);
    _dirty = true;
}

void StandInBlockView::Fill(Vector3Int from, Vector3Int to, const std::string& itemId) {
    _cells.Fill(from, to, itemId);
    _dirty = true;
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
    // Batches are emptied, not erased, so kinds still in use keep their storage; kinds left with
    // no blocks are dropped at the end.
    for (auto& [id, batch] : _batches) {
        batch.matrices.clear();
        batch.faceMasks.clear();
    }
    for (const auto& [cell, id] : _cells.Cells()) {
        InstanceBatch& batch = _batches[id];
        batch.material = "block/" + id;
        batch.version = _version;
        // Moves from the cell's corner to its centre: cell (2, 0, 5) is drawn at (2.5, 0.5, 5.5).
        batch.matrices.push_back(Matrix4x4::Translate(cell.ToVector3() + Vector3{0.5f, 0.5f, 0.5f}));
        uint8_t mask = 0;
        for (int face = 0; face < 6; ++face) {
            auto it = _cells.Cells().find(cell + Neighbours[face]);
            // A face shows unless a solid block, or another block of the same see-through kind, covers it.
            const bool covered = it != _cells.Cells().end() && (!SeeThrough(it->second) || it->second == id);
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
