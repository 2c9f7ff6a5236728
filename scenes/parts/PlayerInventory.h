// The player's inventory in a scene: the hotbar and panel canvas with a slot view per slot, the
// pick-up volume and taken-items stack on the player, the factories that throw and drop items,
// and the physics layers that let only collectable items reach the volume.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/items/ItemIcons.h"

namespace vg {

class Scene;
class PhysicsWorld;
class Transform;
class GameObject;
class Button;
class InventoryView;
class SlotView;
class TakenItemsList;
class DroppedItemFactory;

namespace scenes {

struct PlayerParts;

// Keeps the scene's item icons alive as long as the slots that show them.
class ItemIconsHolder final : public Behaviour {
public:
    std::unique_ptr<ItemIcons> icons;
};

struct InventoryCanvas {
    GameObject* canvas = nullptr;
    InventoryView* view = nullptr;
    // Index i shows slot i; the first nine are the hotbar.
    std::vector<SlotView*> slotViews;
    std::vector<SlotView*> hotbar;
    Button* openButton = nullptr;
    Button* closeButton = nullptr;
};

struct PlayerPickUp {
    TakenItemsList* takenItemsList = nullptr;
    DroppedItemFactory* fromUser = nullptr;
    DroppedItemFactory* fromPosition = nullptr;
    // Whose forward direction items are thrown along: the camera's turn.
    Transform* throwRoot = nullptr;
};

// Dropped items fly and land on blocks, pass through characters and each other, and reach the
// pick-up volume only once on the pick-up layer. The layer matrix is the engine's: set per scene.
void ConfigureItemLayers(PhysicsWorld& physics);

// A small physical object showing an item; its DroppedItem is set up.
TemplatePtr MakeDroppedItemTemplate();

// Drawn over the touch controls so that touching the hotbar selects a slot.
InventoryCanvas BuildInventoryCanvas(Scene& scene, int capacity, const ItemIcons* icons);

PlayerPickUp AddPlayerPickUp(Scene& scene, const PlayerParts& player, TemplatePtr droppedItemTemplate);

}  // namespace scenes
}  // namespace vg
