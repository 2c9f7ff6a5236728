#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"

namespace vg {

MeshRenderer::~MeshRenderer() {
    if (_registry)
        _registry->Remove(this);
}

void MeshRenderer::OnEnable() {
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
