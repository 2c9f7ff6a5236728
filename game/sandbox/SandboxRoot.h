// The Sandbox's mode root: builds the 33-slot inventory with the player's starting items, the
// command source (touch or keyboard and mouse), and hands the movement, inventory and shop roots
// their Sandbox router factories. Comes first in the scene's composition order.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class CursorPresenter;
class IInput;
class Inventory;
class ItemsList;
class Hand;
class MovementRoot;
class InventoryRoot;
class ShopRoot;
class BlocksRoot;
class BlockRouterFactory;
class SandboxInterfaceRoot;
class InventoryView;
class Joystick;
class MobileInteractiveArea;
class ButtonTrackingArea;
class CombatCharacter;
class CombatRoot;
class ISandboxTeamList;
class SandboxCombatRouterFactory;
class SandboxBotRoot;

class SandboxRoot final : public CompositeRoot {
public:
    static constexpr int MainInventoryCapacity = 33;
    static constexpr float StepChangeDistanceCamera = 0.5f;

    struct Parts {
        ItemsList* itemsList = nullptr;
        MovementRoot* movementRoot = nullptr;
        InventoryRoot* inventoryRoot = nullptr;
        ShopRoot* shopRoot = nullptr;
        CombatRoot* combatRoot = nullptr;
        CombatCharacter* playerCombatCharacter = nullptr;
        BlocksRoot* blocksRoot = nullptr;
        SandboxInterfaceRoot* interfaceRoot = nullptr;
        // Optional: the spawner of the bot-spawn items' bots.
        SandboxBotRoot* sandboxBotRoot = nullptr;
        Hand* hand = nullptr;
        InventoryView* inventoryView = nullptr;
        GameObject* mobileUi = nullptr;
        Joystick* movementJoystick = nullptr;
        MobileInteractiveArea* mobileInteractiveArea = nullptr;
        ButtonTrackingArea* sprint = nullptr;
        ButtonTrackingArea* attack = nullptr;
        ButtonTrackingArea* jump = nullptr;
        ButtonTrackingArea* zoom = nullptr;
        ButtonTrackingArea* drop = nullptr;
        // The game's control scheme: the touch controls, or keyboard and mouse.
        bool mobileInput = false;
        // Handed the movement router last; optional.
        CursorPresenter* cursorPresenter = nullptr;
        // What a new player finds in the inventory: item id and count, added unit by unit.
        std::vector<std::pair<std::string, int>> startItems;
    };
    SandboxRoot();
    ~SandboxRoot() override;

    // Scene data.
    void Setup(Parts parts);
    void Compose() override;

    bool IsMobileInput() const;
    std::unique_ptr<IInput> CreateTargetInput();
    // The five Sandbox teams with the friendliness of each attitude.
    std::unique_ptr<ISandboxTeamList> CreateTeamList();
    IInput* Input() const { return _input.get(); }
    Inventory* GetInventory() const { return _inventory.get(); }
    ISandboxTeamList* TeamList() const { return _teamList.get(); }

private:
    Parts _parts;
    Ref<MovementRoot> _movementRoot;
    Ref<InventoryRoot> _inventoryRoot;
    Ref<ShopRoot> _shopRoot;
    Ref<CombatRoot> _combatRoot;
    Ref<CombatCharacter> _playerCombatCharacter;
    Ref<BlocksRoot> _blocksRoot;
    Ref<SandboxInterfaceRoot> _interfaceRoot;
    Ref<SandboxBotRoot> _sandboxBotRoot;
    Ref<CursorPresenter> _cursorPresenter;
    Ref<Hand> _hand;
    Ref<InventoryView> _inventoryView;
    Ref<GameObject> _mobileUi;
    bool _mobile = false;
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<IInput> _input;
    std::unique_ptr<ISandboxTeamList> _teamList;
    // The combat root asks it for its router when it is composed, after this root.
    std::unique_ptr<SandboxCombatRouterFactory> _combatRouterFactory;
    // The block root asks it for its router when it is composed, after this root.
    std::unique_ptr<BlockRouterFactory> _blockRouterFactory;
};

}  // namespace vg
