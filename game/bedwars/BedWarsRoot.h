// The BedWars match's composition root: builds the teams and their list, the player's input,
// inventory, shop, blocks, combat, camera and interface, and the routers that drive them, in the
// order a frame needs; watches for the player's win and reports it to the leaderboard once.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class Behaviour;
class BedWarsBot;
class BedWarsTeam;
class BedWarsTeamList;
class BedWarsUserInterface;
class BedWarsMovementRouter;
class BlockGrid;
class BlockHealthView;
class BlockInputRouter;
class BlockRules;
class BlocksCommunication;
class BoxGridAvailableArea;
class BulletItem;
class ButtonTrackingArea;
class CameraMovement;
class CharacterMovementAdapter;
class CombatCharacter;
class CombatInputRouter;
class CursorPresenter;
class DelayedRespawn;
class DroppedItemCommunication;
class DroppedItemFactory;
class GridSetup;
class GridView;
class Hand;
class IBedWarsTeamList;
class IBlockAnimation;
class IBlockDrawRule;
class ICombatAnimation;
class IFillImage;
class IInput;
class IInventoryRouter;
class Inventory;
class InventoryView;
class ItemsList;
class ItemsWalletAdapter;
class Joystick;
class Jump;
class KillsCountView;
class LockForPlaceBlocks;
class Magazine;
class MobileInteractiveArea;
class OutlineBlockView;
class PlayerMove;
class Shop;
class ShopInputRouter;
class ShopTrigger;
class SlotView;
class SoundSource;
class Sprint;
class TakenItemsList;

class BedWarsRoot final : public LoopingCompositeRoot {
public:
    static constexpr float StepChangeDistanceCamera = 0.5f;
    static constexpr float BlockPlaceDistance = 5.0f;
    static constexpr int MainInventoryCapacity = 33;
    static constexpr float DefaultRespawnDelay = 1.5f;
    static constexpr int WinScore = 30;

    // Scene data, by concern. Components and objects are the scene's; catalogue items outlive it.
    struct Parts {
        // Teams and bots: team 0 is the player's; bot i belongs to team i + 1.
        std::vector<BedWarsTeam*> teams;
        std::vector<BedWarsBot*> bots;
        float respawnDelay = DefaultRespawnDelay;

        // Player.
        CombatCharacter* playerCombatCharacter = nullptr;
        Transform* characterRoot = nullptr;
        Transform* cameraPivot = nullptr;
        PlayerMove* move = nullptr;
        Jump* jump = nullptr;
        Sprint* sprint = nullptr;
        CameraMovement* cameraMovement = nullptr;
        Hand* hand = nullptr;
        // Must implement ICombatAnimation and IBlockAnimation; one that does not is cleared with an error.
        Behaviour* combatAnimator = nullptr;
        Behaviour* blockAnimator = nullptr;
        SoundSource* swordSwingSoundSource = nullptr;
        SoundSource* placeBlockSoundSource = nullptr;
        const BulletItem* crossbowBullet = nullptr;

        // Blocks.
        BoxGridAvailableArea* gridAvailableArea = nullptr;
        GridSetup* gridSetup = nullptr;
        const IBlockDrawRule* blockDrawRule = nullptr;
        LockForPlaceBlocks* lockForPlaceBlocks = nullptr;
        OutlineBlockView* outlineBlockView = nullptr;
        Transform* blockPlacePoint = nullptr;
        LayerMask placeBlock;
        GameObject* healthViewRoot = nullptr;
        IFillImage* blockHealth = nullptr;
        TemplatePtr breakingEffect;

        // Items, inventory, shop.
        ItemsList* itemsList = nullptr;
        InventoryView* inventoryView = nullptr;
        std::vector<SlotView*> fastAccessSlotViews;
        DroppedItemFactory* droppedItemsFromUser = nullptr;
        DroppedItemFactory* droppedItemsFromPosition = nullptr;
        Transform* droppedItemRoot = nullptr;
        TakenItemsList* takenItemsList = nullptr;
        Shop* shop = nullptr;
        std::vector<ShopTrigger*> shopTriggers;

        // Interface and controls.
        BedWarsUserInterface* userInterface = nullptr;
        KillsCountView* killsCountView = nullptr;
        GameObject* mobileUi = nullptr;
        GameObject* attackButton = nullptr;
        GameObject* zoomButton = nullptr;
        GameObject* dropButton = nullptr;
        std::vector<GameObject*> desktopViewObjects;
        std::vector<GameObject*> mobileViewObjects;
        Joystick* movementJoystick = nullptr;
        MobileInteractiveArea* mobileInteractiveArea = nullptr;
        ButtonTrackingArea* sprintArea = nullptr;
        ButtonTrackingArea* attackArea = nullptr;
        ButtonTrackingArea* jumpArea = nullptr;
        ButtonTrackingArea* zoomArea = nullptr;
        ButtonTrackingArea* dropArea = nullptr;
        // Touch controls, or keyboard and mouse: the platform's choice.
        bool mobileInput = true;
        // Initialised once the routers exist; may be null.
        CursorPresenter* cursorPresenter = nullptr;
    };

    BedWarsRoot();
    ~BedWarsRoot() override;

    // Checks the animators as the editor would.
    void Setup(Parts parts);
    void Compose() override;

    bool IsMobileInput() const { return _parts.mobileInput; }
    std::unique_ptr<IInput> CreateTargetInput();

    // For the roots composed after this one; missing before Compose.
    const std::vector<std::pair<BedWarsBot*, GameObject*>>& BotIslands() const { return _botIslands; }
    BlocksCommunication* GetBlocksCommunication() const { return _blocksCommunication.get(); }
    IBedWarsTeamList* TeamList() const;
    ICombatAnimation* CombatAnimation() const;
    IBlockAnimation* BlockAnimation() const;

    // The routers, for the cursor presenter and for tests.
    BedWarsMovementRouter* MovementRouter() const { return _movementRouter.get(); }
    BlockInputRouter* BlockRouter() const { return _blockRouter.get(); }
    CombatInputRouter* CombatRouter() const { return _combatRouter.get(); }
    Inventory* GetInventory() const { return _inventory.get(); }
    bool WinReported() const { return _winReported; }

    void Update() override;
    void OnDestroy() override;

private:
    Parts _parts;
    Ref<Behaviour> _combatAnimator;
    Ref<Behaviour> _blockAnimator;
    bool _mobile = true;
    bool _waitingForWin = false;
    bool _winReported = false;
    std::vector<std::pair<BedWarsBot*, GameObject*>> _botIslands;

    std::unique_ptr<DelayedRespawn> _delayedRespawn;
    std::unique_ptr<BedWarsTeamList> _teamList;
    std::unique_ptr<CharacterMovementAdapter> _characterMovementAdapter;
    std::unique_ptr<IInput> _input;
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<BlockGrid> _grid;
    std::unique_ptr<GridView> _gridView;
    std::unique_ptr<ItemsWalletAdapter> _wallet;
    std::unique_ptr<BlockHealthView> _blockHealthView;
    std::unique_ptr<BlocksCommunication> _blocksCommunication;
    std::unique_ptr<DroppedItemCommunication> _droppedItems;
    std::unique_ptr<BlockRules> _blockRules;
    std::unique_ptr<Magazine> _magazine;
    std::unique_ptr<IInventoryRouter> _inventoryRouter;
    std::unique_ptr<ShopInputRouter> _shopRouter;
    std::unique_ptr<CombatInputRouter> _combatRouter;
    std::unique_ptr<BlockInputRouter> _blockRouter;
    std::unique_ptr<BedWarsMovementRouter> _movementRouter;
    std::vector<IInventoryRouter*> _disposeObjects;
};

}  // namespace vg
