// Composes the player's combat in a mode: the magazine over the inventory, the mode's combat router
// from its factory, and the player's respawn at the spawn point a second after each death.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class BulletItem;
class CombatAnimator;
class CameraMovement;
class CombatCharacter;
class CombatRouterFactory;
class DelayedRespawn;
class ICombatRouter;
class IInventory;
class IInventoryView;
class IMagazine;
class SoundSource;

class CombatRoot final : public CompositeRoot {
public:
    static constexpr float DelayToRespawn = 1;

    struct Parts {
        CombatCharacter* playerCombatCharacter = nullptr;
        // The ammunition the crossbow takes; a catalogue item, it outlives the scene.
        const BulletItem* crossbowBullet = nullptr;
        CombatAnimator* combatAnimator = nullptr;
        CameraMovement* cameraMovement = nullptr;
        Transform* spawnPoint = nullptr;
        SoundSource* swordSwingSoundSource = nullptr;
    };

    CombatRoot();
    ~CombatRoot() override;

    // Scene data.
    void Setup(const Parts& parts);
    // Called by the mode root before this root is composed; the objects must outlive the scene.
    void Initialize(IInventory& inventory, IInventoryView& inventoryView, CombatRouterFactory& factory);
    void Compose() override;

    ICombatRouter* Router() const { return _combatRouter.get(); }

    void Update() override;
    void OnDestroy() override;

private:
    Ref<CombatCharacter> _playerCombatCharacter;
    const BulletItem* _crossbowBullet = nullptr;
    Ref<CombatAnimator> _combatAnimator;
    Ref<CameraMovement> _cameraMovement;
    TransformRef _spawnPoint;
    Ref<SoundSource> _swordSwingSoundSource;
    IInventory* _inventory = nullptr;
    IInventoryView* _inventoryView = nullptr;
    CombatRouterFactory* _factory = nullptr;
    std::unique_ptr<IMagazine> _magazine;
    std::unique_ptr<DelayedRespawn> _delayedRespawn;
    std::unique_ptr<ICombatRouter> _combatRouter;
    std::unique_ptr<IGameLoop> _gameLoop;
};

}  // namespace vg
