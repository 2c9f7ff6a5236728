/*
 * Enters a mesh renderer in the scene's render registry while enabled, and caches its world matrix
 * and its place under a root. Both caches are keyed on the transform's version.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace vg {

// Without this the registry would keep a pointer to a destroyed renderer.
MeshRenderer::~MeshRenderer() {
    if (_registry)
        _registry->Remove(this);
}

const Matrix4x4& MeshRenderer::WorldMatrix() const {
    const Transform& t = transform();
    // The flag covers the first call, when the version could happen to equal the initial 0.
    if (!_worldKnown || _worldVersion != t.Version()) {
        _world = t.LocalToWorldMatrix();
        _worldVersion = t.Version();
        _worldKnown = true;
    }
    return _world;
}

bool MeshRenderer::IsUnder(const Transform* root) const {
    const Transform& t = transform();
    // A move under a new parent counts as a change of every transform below it.
    if (!_underKnown || _underRoot != root || _underVersion != t.Version()) {
        _under = root && t.IsChildOf(root);
        _underRoot = root;
        _underVersion = t.Version();
        _underKnown = true;
    }
    return _under;
}

void MeshRenderer::OnEnable() {
    // Already registered, so a second enable adds no duplicate.
    if (_registry)
        return;
    if (RenderRegistry* registry = scene().Context().renderRegistry)
        registry->Add(this);
}

void MeshRenderer::OnDisable() {
    if (_registry)
        _registry->Remove(this);
}

}  // namespace vg
