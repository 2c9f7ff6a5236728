#include "engine/render/null/RendererNull.h"

#include <bit>

namespace vg {

void RendererNull::DrawMeshInstanced(const InstanceBatch& batch) {
    if (batch.matrices.empty())
        return;
    size_t faces = 0;
    if (batch.faceMasks.size() == batch.matrices.size()) {
        for (uint8_t m : batch.faceMasks)
            faces += static_cast<size_t>(std::popcount(static_cast<unsigned>(m & 0x3F)));
    } else {
        faces = batch.matrices.size() * 6;
    }
    _pending.push_back({batch.mesh, batch.material, batch.matrices.size(), faces});
}

void RendererNull::Draw() {
    _lastFrame = std::move(_pending);
    _pending.clear();
    ++_frames;
}

}  // namespace vg
