/*
 * Wires up the player's combat and runs it each frame. Setup stores the scene parts, Initialize
 * the inventory and the router factory, and Compose builds the working objects from both, so it
 * has to come last. Update then advances the router through the game loop and asks for a respawn
 * while the player is dead.
 */
#include "game/combat/CombatRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/teams/CombatRouterFactory.h"
#include "game/combat/teams/ICombatRouter.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/weapons/Magazine.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/composition/GameLoopGroup.h"

namespace vg {

CombatRoot::CombatRoot() = default;
// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
CombatRoot::~CombatRoot() = default;

void CombatRoot::Setup(const Parts& parts) {
    _playerCombatCharacter = Ref<CombatCharacter>(parts.playerCombatCharacter);
    _crossbowBullet = parts.crossbowBullet;
    _combatAnimator = Ref<CombatAnimator>(parts.combatAnimator);
    _cameraMovement = Ref<CameraMovement>(parts.cameraMovement);
    _spawnPoint = TransformRef(parts.spawnPoint);
    _swordSwingSoundSource = Ref<SoundSource>(parts.swordSwingSoundSource);
}

void CombatRoot::Initialize(IInventory& inventory, IInventoryView& inventoryView,
                            CombatRouterFactory& factory) {
    _inventory = &inventory;
    _inventoryView = &inventoryView;
    _factory = &factory;
}

void CombatRoot::Compose() {
    // The factory stands for all three Initialize pointers, which are set together; the inventory
    // references below rely on this check.
    if (!_factory)
        throw InvalidOperationException("Need initialize");
    CombatCharacter* player = _playerCombatCharacter.Get();
    CombatAnimator* animator = _combatAnimator.Get();
    CameraMovement* camera = _cameraMovement.Get();
    SoundSource* swing = _swordSwingSoundSource.Get();
    // Checked before anything is built, so a missing part throws without leaving a half-composed
    // root.
    if (!player || !_crossbowBullet || !animator || !camera || !swing || !_spawnPoint)
        throw NullReferenceException(
            "CombatRoot needs its player, bullet, animator, camera, spawn point and sound");
    _magazine = std::make_unique<Magazine>(*_crossbowBullet, *_inventory, *_inventoryView);
    _combatRouter = _factory->Create(*_magazine, *player, *camera, *animator, *swing);
    // The loop gets a bare pointer; the router stays owned by this root and must outlive the loop.
    _gameLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_combatRouter.get()});
    _delayedRespawn = std::make_unique<DelayedRespawn>(*this, DelayToRespawn);
}

void CombatRoot::Update() {
    // Makes updates before Compose and after OnDestroy do nothing.
    if (!_gameLoop)
        return;
    _gameLoop->Update(scene().Context().time->DeltaTime());
    CombatCharacter* player = _playerCombatCharacter.Get();
    Transform* spawn = _spawnPoint.Get();
    // Runs on every frame the player is dead, so one death leads to repeated Respawn calls until
    // it is alive again.
    if (player && spawn && !player->Alive())
        _delayedRespawn->Respawn(*player, spawn->Position());
}

void CombatRoot::OnDestroy() {
    // The loop goes first because it points to the router. Router() returns null afterwards.
    _gameLoop.reset();
    _combatRouter.reset();
}

}  // namespace vg
