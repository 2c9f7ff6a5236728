/*
 * Moves the effect to the object's current position, then plays it; if there is no such object,
 * the burst plays where the effect already stands.
 */
#include "game/combat/views/HitView.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace vg {

void HitView::Setup(ParticleSystem& effect, Transform* at) {
    _effect = &effect;
    _at = at ? &at->gameObject() : nullptr;
}

void HitView::Execute() {
    ParticleSystem* effect = _effect.Get();
    if (!effect)
        return;
    if (GameObject* at = _at.Get())
        effect->transform().SetPosition(at->transform().Position());
    effect->Play();
}

}  // namespace vg
