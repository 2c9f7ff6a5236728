// The drawable components currently enabled in the engine's scene, kept up to date by the
// components themselves so the renderers never search the whole scene each frame.
#pragma once

#include <cstddef>
#include <vector>

namespace vg {

class MeshRenderer;
class Camera;

class RenderRegistry {
public:
    RenderRegistry() = default;
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    // Cameras keep the order they were enabled in: "the first camera" is a stable question.
    void Add(Camera* camera);
    void Remove(Camera* camera);

    const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<Camera*> _cameras;
};

}  // namespace vg
