/*
 * Makes a body able to fight: adds an effects object under the rig, then a CombatCharacter on the
 * body that is handed those effects, and last a TrapTarget that refers to the character.
 * AddPlayerCombat is the same assembly with the player's health and no health view.
 */
#include "scenes/parts/PlayerCombat.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/life/BoxDeathModel.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/TrapTarget.h"
#include "game/combat/views/DeathView.h"
#include "game/combat/views/HitView.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"

namespace vg::scenes {

CombatCharacter* AddCharacterCombat(GameObject& rig, GameObject& body, Transform& model, int maxHealth,
                                    IHealthView* healthView, const GameSounds* sounds) {
    Scene& scene = rig.scene();
    // Sound, burst and death model hang off the rig, so they outlive the body's death.
    GameObject* effects = scene.CreateGameObject("CombatEffects", &rig.transform());
    // Without sounds the source is still created, with a null clip, so the character is handed a
    // sound source either way.
    auto* audio = effects->AddComponent<AudioSource>(sounds ? sounds->Clip(Sounds::Hit) : nullptr);
    auto* hitSound = effects->AddComponent<SoundSource>(audio);
    auto* burst = effects->AddComponent<ParticleSystem>();
    ParticleSystem::Settings settings;
    settings.burstCount = 14;
    settings.speed = 2.5f;
    settings.lifetime = 0.5f;
    settings.size = 0.1f;
    settings.color = Color::FromRgb(210, 30, 30);
    settings.endColor = Color::FromRgb(120, 10, 10);
    burst->SetSettings(settings);
    auto* hitView = effects->AddComponent<HitView>();
    // The burst lives on the effects object, so the hit view is given the body's transform
    // separately.
    hitView->Setup(*burst, &body.transform());
    auto* deathView = effects->AddComponent<DeathView>();

    auto* character = body.AddComponent<CombatCharacter>();
    CombatCharacter::Parts parts;
    parts.maxHealth = maxHealth;
    parts.healthView = healthView;
    parts.deathView = deathView;
    parts.hitView = hitView;
    parts.deathSkinTemplate = BoxDeathModel::MakeTemplate();
    // Looked up once, here, so the body's Rigidbody must be added before this call for the
    // character to receive it.
    parts.rigidbody = body.GetComponent<Rigidbody>();
    parts.root = &body;
    parts.modelRoot = &model;
    parts.hitSoundSource = hitSound;
    character->Setup(std::move(parts));
    // Comes after the character's Setup, so the trap target is handed a character that already has
    // its parts.
    body.AddComponent<TrapTarget>()->Setup(*character, PlayerTrapPush);
    return character;
}

CombatCharacter* AddPlayerCombat(GameObject& rig, GameObject& body, Transform& model,
                                 const GameSounds* sounds) {
    return AddCharacterCombat(rig, body, model, PlayerMaxHealth, nullptr, sounds);
}

}  // namespace vg::scenes
