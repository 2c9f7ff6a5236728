/*
 * Builds the object that shows and sounds an explosion, and sets it off once that object starts.
 * MakeTemplate prepares the clip and returns a template whose factory assembles a root with fire
 * and sound and a child with sparks. Start then plays the fire and the sound, while the sparks
 * rely on playOnAwake. Damage is not dealt here.
 */
#include "game/blocks/dynamite/DynamiteExplosion.h"

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/components/DestroyParticleSystem.h"

namespace vg {

// The two references are checked apart, so a missing effect does not silence the bang, nor the
// other way round.
void DynamiteExplosion::Start() {
    if (ParticleSystem* effect = _effect.Get())
        effect->Play();
    if (SoundSource* sound = _soundSource.Get())
        sound->Play();
}

TemplatePtr DynamiteExplosion::MakeTemplate() {
    // Made once per template, so every explosion of the scene shares the samples.
    auto clip = ClipSynth::Make(Sounds::Explosion, SoundRecipes().at(Sounds::Explosion));
    // The clip is captured by value because the factory runs after MakeTemplate has returned.
    return std::make_shared<const Template>("DynamiteExplosion", [clip](Scene& scene) {
        GameObject* root = scene.CreateGameObject("DynamiteExplosion");
        auto* fire = root->AddComponent<ParticleSystem>();
        ParticleSystem::Settings settings;
        settings.burstCount = 70;
        settings.duration = 0.25f;
        settings.ratePerSecond = 120;
        settings.lifetime = 0.9f;
        settings.lifetimeJitter = 0.4f;
        settings.speed = 6;
        settings.size = 0.28f;
        settings.gravity = -1.5f;  // hot smoke rises
        settings.color = Color::FromRgb(255, 150, 30);
        settings.endColor = Color::FromRgb(80, 76, 72);
        fire->SetSettings(settings);
        GameObject* debris = scene.CreateGameObject("Debris", &root->transform());
        auto* sparks = debris->AddComponent<ParticleSystem>();
        ParticleSystem::Settings sparkSettings;
        sparkSettings.burstCount = 40;
        sparkSettings.lifetime = 1.2f;
        sparkSettings.speed = 10;
        sparkSettings.size = 0.14f;
        sparkSettings.color = Color::FromRgb(255, 240, 180);
        sparkSettings.endColor = Color::FromRgb(200, 60, 20);
        // Start plays only the root's fire, so the sparks have to start by themselves.
        sparkSettings.playOnAwake = true;
        sparks->SetSettings(sparkSettings);
        debris->AddComponent<DestroyParticleSystem>(sparks);
        auto* audio = root->AddComponent<AudioSource>(clip);
        auto* sound = root->AddComponent<SoundSource>(audio);
        // Comes after the fire and the sound, since it takes both as constructor arguments.
        root->AddComponent<DynamiteExplosion>(fire, sound);
        root->AddComponent<DestroyParticleSystem>(fire);
        return root;
    });
}

}  // namespace vg
