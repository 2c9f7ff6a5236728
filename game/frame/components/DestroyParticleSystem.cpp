#include "game/frame/components/DestroyParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

void DestroyParticleSystem::Update() {
    // An effect that is gone is not playing either.
    if (!_particleSystem || !_particleSystem->IsPlaying())
        scene().Destroy(&gameObject());
}

}  // namespace vg
