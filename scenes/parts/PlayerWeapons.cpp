/*
 * Adds weapon fighting to a player rig that is already built. The swing step gives the
 * first-person hands an animator and the body a pose, and can be repeated without doubling either.
 * The weapons step calls it first, because the combat animator needs the hands' animator, then
 * adds the swing sound and the spawn point.
 */
#include "scenes/parts/PlayerWeapons.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/views/CombatPose.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

Animator* AddPlayerSwing(const PlayerParts& player) {
    GameObject& body = *player.player;
    Animator* hands = nullptr;
    if (Transform* anchor = player.firstPersonHandAnchor) {
        hands = anchor->gameObject().GetComponent<Animator>();
        if (!hands)
            hands = anchor->gameObject().AddComponent<Animator>();
    }
    // An earlier call already made the pose, so only the hands' animator is handed back.
    if (body.GetComponent<CombatPose>())
        return hands;
    // Without a model or a right arm no pose is added, and a later call tries again.
    if (Transform* arm = player.model ? player.model->Find("RightArm") : nullptr)
        body.AddComponent<CombatPose>()->Setup(*player.animator, *arm, player.thirdPersonHandAnchor, hands,
                                               player.firstPersonHandAnchor);
    return hands;
}

PlayerWeapons AddPlayerWeapons(PlayerParts& player, const GameSounds* sounds) {
    PlayerWeapons out;
    GameObject& body = *player.player;
    Scene& scene = body.scene();

    Animator* hands = AddPlayerSwing(player);
    out.animator = body.AddComponent<CombatAnimator>();
    out.animator->Setup(*player.animator, hands, body, PlayerHitDuration);

    // Sound and spawn point stay on the rig, which outlives the body's death.
    GameObject* rig = body.transform().Parent() ? &body.transform().Parent()->gameObject() : &body;
    GameObject* sound = scene.CreateGameObject("SwordSwing", &rig->transform());
    auto* audio = sound->AddComponent<AudioSource>(sounds ? sounds->Clip(Sounds::Swing) : nullptr);
    out.swordSwing = sound->AddComponent<SoundSource>(audio);
    // Has no parent, so it stays where the body stands at this moment; place the player before
    // calling.
    GameObject* spawn = scene.CreateGameObject("PlayerSpawn");
    spawn->transform().SetPosition(body.transform().Position());
    out.spawnPoint = &spawn->transform();
    return out;
}

}  // namespace vg::scenes
