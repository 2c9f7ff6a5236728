/*
 * Keeps lists of enabled drawables as plain pointers it does not own. Mesh renderers and particle
 * lists carry their registry and index, so they join and leave without a search; cameras are
 * searched for instead, which preserves their order.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/CubeParticles.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

template <typename T>
void RenderRegistry::Enter(std::vector<T*>& list, T* entry) {
    // An entry already in a registry, this one or another, is left where it is.
    if (!entry || entry->_registry)
        return;
    entry->_registry = this;
    entry->_registryIndex = list.size();
    list.push_back(entry);
}

template <typename T>
void RenderRegistry::Leave(std::vector<T*>& list, T* entry) {
    if (!entry || entry->_registry != this)
        return;
    const size_t i = entry->_registryIndex;
    // Removing A from [A, B, C] gives [C, B], with C's index now 0.
    if (i + 1 != list.size()) {
        list[i] = list.back();
        list[i]->_registryIndex = i;
    }
    list.pop_back();
    entry->_registry = nullptr;
}

void RenderRegistry::Add(MeshRenderer* renderer) {
    Enter(_meshRenderers, renderer);
}

void RenderRegistry::Remove(MeshRenderer* renderer) {
    Leave(_meshRenderers, renderer);
}

void RenderRegistry::Add(CubeParticles* particles) {
    Enter(_particles, particles);
}

void RenderRegistry::Remove(CubeParticles* particles) {
    Leave(_particles, particles);
}

void RenderRegistry::Add(Camera* camera) {
    if (camera && std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end())
        _cameras.push_back(camera);
}

void RenderRegistry::Remove(Camera* camera) {
    std::erase(_cameras, camera);
}

}  // namespace vg
