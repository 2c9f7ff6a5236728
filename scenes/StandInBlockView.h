// A light block set for the render benchmark: cells with block kinds, drawn
// as one instanced batch per kind each frame, with masks hiding faces between neighbours.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/Component.h"
#include "scenes/CellLayout.h"

namespace vg::scenes {

class StandInBlockView : public Behaviour {
public:
    // An empty id removes the block.
    void Set(Vector3Int cell, const std::string& itemId);
    void Fill(Vector3Int from, Vector3Int to, const std::string& itemId);  // inclusive box
    size_t BlockCount() const { return _cells.Count(); }
    // Off: every face of every block is drawn (to measure what the masks save).
    void SetMasksEnabled(bool enabled);
    // Batches keyed by item id, rebuilt when blocks change; material "block/<id>".
    const std::map<std::string, InstanceBatch>& Batches();

    // See-through kinds show the faces of their neighbours.
    static bool SeeThrough(const std::string& itemId);

    void Update() override;

private:
    void Rebuild();

    CellLayout _cells;
    std::map<std::string, InstanceBatch> _batches;
    bool _dirty = true;
    bool _masks = true;
    uint64_t _version = 0;
};

}  // namespace vg::scenes
