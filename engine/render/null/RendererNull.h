// Headless renderer: draws nothing and records what would have been drawn, for tests.
#pragma once

#include <vector>

#include "engine/render/IRenderer.h"

namespace vg {

class RendererNull final : public IRenderer {
public:
    struct RecordedDraw {
        std::string mesh;
        std::string material;
        size_t instances;
        size_t visibleFaces;  // faces left after the masks (6 per instance without masks)
    };

    void DrawMeshInstanced(const InstanceBatch& batch) override;
    int DrawCallsLastFrame() const override { return static_cast<int>(_lastFrame.size()); }
    void Draw() override;

    const std::vector<RecordedDraw>& LastFrameDraws() const { return _lastFrame; }
    long FramesDrawn() const { return _frames; }

private:
    std::vector<RecordedDraw> _pending;
    std::vector<RecordedDraw> _lastFrame;
    long _frames = 0;
};

}  // namespace vg
