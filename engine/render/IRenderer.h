// What the game asks of drawing: instanced batches (the block grid) on top of the scene's own
// mesh components. Meshes and materials are named; the renderer builds them (block textures are
// generated per material name).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/time/FrameLoop.h"

namespace vg {

// One instanced draw: a mesh and a material over a list of transforms. The batch must stay alive
// until the frame is drawn; its owner bumps version whenever matrices or faceMasks change, so a
// renderer can keep the uploaded copy until then.
struct InstanceBatch {
    std::string mesh = "cube";
    std::string material;
    std::vector<Matrix4x4> matrices;
    // Optional, one per matrix: bit i set = face i is visible (+x, -x, +y, -y, +z, -z).
    std::vector<uint8_t> faceMasks;
    uint64_t version = 0;
};

class IRenderer : public IFrameSystem {
public:
    // Queues the batch for this frame's drawing.
    virtual void DrawMeshInstanced(const InstanceBatch& batch) = 0;
    // Draw calls issued by the last drawn frame (instanced batches and scene meshes).
    virtual int DrawCallsLastFrame() const = 0;
};

}  // namespace vg
