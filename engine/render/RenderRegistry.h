// The drawable components currently enabled in the engine's scene, kept up to date by the
// components themselves so the renderers never search the whole scene each frame.
#pragma once

#include <cstddef>
#include <vector>

namespace vg {

class MeshRenderer;
class Camera;
class CubeParticles;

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
    // Particle effects' cubes; a list removes itself when it goes.
    void Add(CubeParticles* particles);
    void Remove(CubeParticles* particles);

    const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<CubeParticles*>& Particles() const { return _particles; }

private:
    // Meshes and particle lists keep their index, so taking one out moves the last into its place.
    template <typename T>
    void Enter(std::vector<T*>& list, T* entry);
    template <typename T>
    void Leave(std::vector<T*>& list, T* entry);

    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<Camera*> _cameras;
    std::vector<CubeParticles*> _particles;
};

}  // namespace vg
