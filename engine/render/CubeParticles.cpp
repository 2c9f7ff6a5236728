/*
 * On destruction, takes a still entered list out of its registry.
 */
#include "engine/render/CubeParticles.h"

#include "engine/render/RenderRegistry.h"

namespace vg {

CubeParticles::~CubeParticles() {
    if (_registry)
        _registry->Remove(this);
}

}  // namespace vg
