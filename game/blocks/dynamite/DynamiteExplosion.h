// The effect where dynamite went off: a burst of fire and smoke and the bang, then the object goes.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/frame/audio/SoundSource.h"

namespace vg {

class DynamiteExplosion final : public Behaviour {
public:
    DynamiteExplosion(ParticleSystem* effect, SoundSource* soundSource)
        : _effect(effect), _soundSource(soundSource) {}

    void Start() override;

    // The explosion's template: fire, smoke, the "explosion" sound, removed once the particles die.
    static TemplatePtr MakeTemplate();

private:
    Ref<ParticleSystem> _effect;
    Ref<SoundSource> _soundSource;
};

}  // namespace vg
