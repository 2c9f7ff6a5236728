#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

void RenderRegistry::Add(MeshRenderer* renderer) {
    if (!renderer || renderer->_registry)
        return;
    renderer->_registry = this;
    renderer->_registryIndex = _meshRenderers.size();
    _meshRenderers.push_back(renderer);
}

void RenderRegistry::Remove(MeshRenderer* renderer) {
    if (!renderer || renderer->_registry != this)
        return;
    size_t i = renderer->_registryIndex;
    if (i + 1 != _meshRenderers.size()) {
        _meshRenderers[i] = _meshRenderers.back();
        _meshRenderers[i]->_registryIndex = i;
    }
    _meshRenderers.pop_back();
    renderer->_registry = nullptr;
}

void RenderRegistry::Add(Camera* camera) {
    if (camera && std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end())
        _cameras.push_back(camera);
}

void RenderRegistry::Remove(Camera* camera) {
    std::erase(_cameras, camera);
}

}  // namespace vg
