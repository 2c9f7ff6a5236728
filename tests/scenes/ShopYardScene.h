// A small yard composed the way BedWars composes its shop: the player with a 33-slot inventory that
// throws into the world, resource generators dropping currency, and a shop area with the BedWars
// catalogues. Used by the scene tests and the benchmarks; not in the game's scene list.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Template.h"
#include "game/frame/composition/CompositeRoot.h"
#include "game/items/inventory/Inventory.h"
#include "scenes/parts/PlayerInventory.h"

namespace vg {

class Scene;
class Button;
class Hand;
class IInput;
class ItemsList;
class InventoryView;
class MovementRoot;
class Shop;
class ItemsWalletAdapter;
class DroppedItemCommunication;
class InventoryInputRouter;
class ShopInputRouter;
class ResourceGenerator;
class ShopTrigger;

namespace scenes {

struct ShopWindow;

// Builds by hand what the BedWars root builds: input, inventory, wallet, the two routers.
class ShopYardRoot final : public LoopingCompositeRoot {
public:
    struct Parts {
        ItemsList* items = nullptr;
        InventoryView* view = nullptr;
        PlayerPickUp pickUp;
        Hand* hand = nullptr;
        MovementRoot* movementRoot = nullptr;
        Shop* shop = nullptr;
        ShopTrigger* trigger = nullptr;
    };
    ShopYardRoot();
    ~ShopYardRoot() override;
    void Setup(Parts parts) { _parts = parts; }
    void Compose() override;
    void OnDestroy() override;

    Inventory* GetInventory() const { return _inventory.get(); }

private:
    Parts _parts{};
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<IInput> _input;
    std::unique_ptr<ItemsWalletAdapter> _wallet;
    std::unique_ptr<DroppedItemCommunication> _communication;
    std::unique_ptr<InventoryInputRouter> _inventoryRouter;
    std::unique_ptr<ShopInputRouter> _shopRouter;
};

struct ShopYardOptions {
    // One generator per position; each drops its item down onto the floor below it.
    std::vector<Vector3> generators{{0.5f, 2.5f, 5.5f}};
    const char* generatorItem = "iron";
    float interval = 1.5f;
    int capacity = 4;
    // The shop area's centre; the volume is 3 x 3 x 3.
    Vector3 shopArea{0.5f, 1.5f, 11.5f};
};

struct ShopYard {
    // The inventory exists once the scene is composed.
    ShopYardRoot* root = nullptr;
    std::vector<ResourceGenerator*> generators;
    ShopTrigger* shopArea = nullptr;
    Button* openButton = nullptr;
    ShopWindow* window = nullptr;
    GameObject* player = nullptr;
};

// Player at (0.5, 1, 0.5) facing +z on a grass floor 49 blocks wide.
ShopYard BuildShopYardScene(Scene& scene, const Template& playerTemplate,
                            const ShopYardOptions& options = {});

}  // namespace scenes
}  // namespace vg
