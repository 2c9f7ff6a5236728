/*
 * Builds the item side of a player's scene in code: collision rules for the item layers, the
 * dropped item's template, the inventory canvas, and the pick-up parts on the player's body. A
 * dropped item starts on the DroppedItems layer and is told to use PickUp as its other layer,
 * while the collecting volume meets PickUp alone, so collecting depends on the layer rules being
 * set for the same scene. The canvas builder gathers slots, badges and buttons into one bundle and
 * gives it to InventoryView at the end. The returned structs hold plain pointers to objects made
 * in the scene.
 */
#include "scenes/parts/PlayerInventory.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/audio/ButtonClickSound.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/dropped/CollectItemTrigger.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotView.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

namespace {

// Size and gap add up to a pitch of 70 canvas units, which places the slots of both the hotbar and
// the panel and sizes what holds them.
constexpr float SlotSize = 64;
constexpr float SlotGap = 6;
constexpr int PanelColumns = 8;
const Color SlotColor{0.12f, 0.13f, 0.16f, 0.72f};
const Color PanelColor{0.07f, 0.08f, 0.1f, 1.0f};

// Made on first use and then shared by the slots and the panel; being static, it lives until the
// program ends.
const std::shared_ptr<UiSprite>& Rounded() {
    static const std::shared_ptr<UiSprite> sprite = MakeRoundedRectSprite(64, 12);
    return sprite;
}

// A badge background drawn in one colour; the selected one is light so its black digit reads.
std::shared_ptr<UiSprite> Badge(uint8_t r, uint8_t g, uint8_t b) {
    // One opaque pixel is enough for a flat colour at whatever size the badge is drawn. Each call
    // takes a new texture id, so the two badge colours stay distinct textures.
    auto sprite = std::make_shared<UiSprite>();
    auto texture = std::make_shared<UiTexture>();
    texture->id = NewUiTextureId();
    texture->width = texture->height = 1;
    texture->rgba = {r, g, b, 255};
    texture->version = 1;
    sprite->texture = std::move(texture);
    return sprite;
}

// The background object is the slot itself and carries the SlotView. Icon and amount sit under a
// separate Content rect, which the view receives on its own. Both anchors are the same point, so
// the size delta is the full size, and the bottom-centre pivot makes position the middle of the
// slot's lower edge.
SlotView* BuildSlot(GameObject& parent, int index, Vector2 anchor, Vector2 position) {
    Image* background = ui::CreateImage("Slot " + std::to_string(index), parent, SlotColor);
    background->SetSprite(Rounded());
    background->SetType(ImageType::Sliced);
    RectTransform* rect = background->GetRectTransform();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(Vector2(SlotSize, SlotSize));

    RectTransform* content = ui::CreateRect("Content", background->gameObject());
    content->Stretch();
    // Fully transparent at first, so a new slot shows nothing but its background.
    Image* icon = ui::CreateImage("Icon", content->gameObject(), Color(0, 0, 0, 0));
    icon->GetRectTransform()->Stretch(7, 7, 7, 7);
    // The icon and the amount let the pointer through, so the background is hit wherever the slot
    // is touched.
    icon->SetRaycastTarget(false);
    Text* amount = ui::CreateText("Amount", content->gameObject(), "", 20);
    amount->GetRectTransform()->Stretch(4, 2, 6, 2);
    amount->SetAlignment(TextAnchor::LowerRight);
    amount->SetColor(Color::White());
    amount->SetRaycastTarget(false);

    auto* view = background->gameObject().AddComponent<SlotView>();
    view->Setup(*content, *icon, *amount, index);
    return view;
}

}  // namespace

void ConfigureItemLayers(PhysicsWorld& physics) {
    using namespace GameLayers;
    // Both item layers ignore characters and each other, so items neither push the player nor pile
    // up on one another. Pairs not named here, such as items against blocks, keep what the matrix
    // already holds.
    for (int items : {DroppedItems, PickUp}) {
        physics.SetLayerCollision(items, Characters, false);
        physics.SetLayerCollision(items, DroppedItems, false);
        physics.SetLayerCollision(items, PickUp, false);
    }
    // Goes through every layer, switching the collector off for all but PickUp. An item still on
    // DroppedItems therefore passes through the volume unnoticed until its layer changes.
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer)
        physics.SetLayerCollision(ItemCollector, layer, layer == PickUp);
}

// The lambda captures nothing and builds a new object per instantiation, so one template can serve
// several scenes.
TemplatePtr MakeDroppedItemTemplate() {
    return std::make_shared<const Template>("DroppedItem", [](Scene& scene) {
        GameObject* root = scene.CreateGameObject("DroppedItem");
        root->SetLayer(GameLayers::DroppedItems);
        auto* body = root->AddComponent<Rigidbody>();
        body->SetMass(0.2f);
        // Thrown items slide and land without tumbling, since collisions cannot turn the box.
        body->SetFreezeRotation(true);
        root->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.3f));
        GameObject* model = scene.CreateGameObject("Model");
        model->transform().SetParent(&root->transform(), false);
        // The same 0.3 as the collider, so a mesh one unit wide just fills the box. The scale is
        // on the child, leaving the root with the collider unscaled.
        model->transform().SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
        auto* renderer = model->AddComponent<MeshRenderer>();
        root->AddComponent<DroppedItem>()->Setup(*body, *renderer, GameLayers::PickUp);
        return root;
    });
}

// capacity counts all slots, the hotbar's included: 33 gives nine in the hotbar and 24 in the
// panel, and nine or fewer leave the panel without slots. icons is kept as a pointer, so it must
// outlive the view.
InventoryCanvas BuildInventoryCanvas(Scene& scene, int capacity, const ItemIcons* icons) {
    InventoryCanvas out;
    Canvas* canvas = ui::CreateCanvas(scene, "Inventory");
    canvas->SetSortingOrder(10);
    GameObject& root = canvas->gameObject();
    out.canvas = &root;

    // Hotbar: nine slots along the bottom edge, numbered 1 to 9.
    const int fast = InventoryView::FastSlotsCount;
    RectTransform* hotbar = ui::CreateRect("Hotbar", root);
    hotbar->Place(Vector2(0.5f, 0), Vector2(0, 8), Vector2(fast * (SlotSize + SlotGap), SlotSize + 16));
    InventoryView::Parts parts;
    parts.selectFastSlotNumber = Badge(250, 215, 90);
    parts.defaultFastSlotNumber = Badge(40, 44, 52);
    parts.icons = icons;
    for (int i = 0; i < fast && i < capacity; ++i) {
        // Centres nine slots on the anchor: slot 0 is at -280, slot 4 at 0 and slot 8 at 280. A
        // capacity below nine fills the row from the left and is not centred again.
        float x = (static_cast<float>(i) - (fast - 1) * 0.5f) * (SlotSize + SlotGap);
        SlotView* view =
            BuildSlot(hotbar->gameObject(), i, Vector2(0.5f, 0), Vector2(x, InventoryView::Position));
        Image* badge = ui::CreateImage("Badge", view->gameObject());
        badge->GetRectTransform()->Place(Vector2(0, 1), Vector2(4, -4), Vector2(18, 18));
        badge->GetRectTransform()->SetPivot(Vector2(0, 1));
        badge->SetRaycastTarget(false);
        Text* digit = ui::CreateText("Digit", badge->gameObject(), std::to_string(i + 1), 14);
        digit->GetRectTransform()->Stretch();
        digit->SetAlignment(TextAnchor::MiddleCenter);
        digit->SetRaycastTarget(false);
        parts.fastSlotsNumberImage.push_back(badge);
        parts.fastSlotsNumberText.push_back(digit);
        out.slotViews.push_back(view);
        out.hotbar.push_back(view);
    }

    // The panel: every slot past the hotbar in rows, above the hotbar.
    int rest = std::max(0, capacity - fast);
    // Rounds up, so a part-filled row still gets its space: 24 slots give 3 rows, 25 give 4, none
    // give 0.
    int rows = (rest + PanelColumns - 1) / PanelColumns;
    float width = PanelColumns * (SlotSize + SlotGap) + 30;
    float height = static_cast<float>(rows) * (SlotSize + SlotGap) + 70;
    Image* panel = ui::CreateImage("InventoryPanel", root, PanelColor);
    panel->SetSprite(Rounded());
    panel->SetType(ImageType::Sliced);
    panel->GetRectTransform()->Place(Vector2(0.5f, 0.5f), Vector2(0, 50), Vector2(width, height));
    Text* title = ui::CreateText("Title", panel->gameObject(), "Inventory", 24);
    title->GetRectTransform()->Place(Vector2(0, 1), Vector2(18, -10), Vector2(300, 34));
    title->GetRectTransform()->SetPivot(Vector2(0, 1));
    title->SetColor(Color::White());
    title->SetRaycastTarget(false);
    out.closeButton = ui::CreateButton("Close", panel->gameObject(), "X", Color::FromRgb(200, 70, 60));
    out.closeButton->gameObject().GetComponent<RectTransform>()->Place(Vector2(1, 1), Vector2(-10, -10),
                                                                       Vector2(40, 40));
    out.closeButton->gameObject().AddComponent<ButtonClickSound>(out.closeButton);
    for (int k = 0; k < rest; ++k) {
        int row = k / PanelColumns, column = k % PanelColumns;
        float x = (static_cast<float>(column) - (PanelColumns - 1) * 0.5f) * (SlotSize + SlotGap);
        // Measured from the panel's top edge to the slot's bottom edge: row 0 gives -60 - 70 + 6 =
        // -124, so its top is at -60, just under the title. With three rows the last ends at -264
        // in a panel 280 high, leaving 16 below.
        float y = -60 - static_cast<float>(row + 1) * (SlotSize + SlotGap) + SlotGap;
        // Numbering carries on from the hotbar, which keeps position and slot number equal in
        // slotViews.
        out.slotViews.push_back(BuildSlot(panel->gameObject(), fast + k, Vector2(0.5f, 1), Vector2(x, y)));
    }

    out.openButton = ui::CreateButton("OpenInventory", root, "Bag", Color(0.12f, 0.13f, 0.16f, 0.8f));
    // Just right of the hotbar, whose strip ends 315 from the centre; the button's middle is at
    // 359.
    out.openButton->gameObject().GetComponent<RectTransform>()->Place(
        Vector2(0.5f, 0), Vector2(fast * (SlotSize + SlotGap) * 0.5f + 44, 14), Vector2(64, 52));
    out.openButton->gameObject().AddComponent<ButtonClickSound>(out.openButton);
    if (Text* label = out.openButton->gameObject().GetComponentInChildren<Text>())
        label->SetColor(Color::White());

    // Last child: a dragged slot's contents draw over everything else.
    RectTransform* drag = ui::CreateRect("DragContent", root);
    drag->Stretch();

    parts.slotsPanel = &panel->gameObject();
    parts.dragContent = drag;
    parts.openButton = out.openButton;
    parts.closeButtons = {out.closeButton};
    // Copied, not moved, because the caller gets the same list in the result.
    parts.slotViews = out.slotViews;
    out.view = root.AddComponent<InventoryView>();
    out.view->Setup(std::move(parts));
    return out;
}

// player.player must be set, as it is used unchecked; the camera movement may be null.
PlayerPickUp AddPlayerPickUp(Scene& scene, const PlayerParts& player, TemplatePtr droppedItemTemplate) {
    PlayerPickUp out;
    GameObject& body = *player.player;
    out.takenItemsList = body.AddComponent<TakenItemsList>();

    GameObject* volume = scene.CreateGameObject("PickUpVolume");
    volume->SetLayer(GameLayers::ItemCollector);
    volume->transform().SetParent(&body.transform(), false);
    auto* trigger = volume->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    // Reaches 0.4 beyond the body on each side and 0.1 above and below it, so items are collected
    // slightly before the player stands on them.
    trigger->SetSize(Vector3(1.4f, PlayerHeight + 0.2f, 1.4f));
    volume->AddComponent<CollectItemTrigger>()->Setup(*out.takenItemsList);

    // Thrown from the chest, along where the camera looks.
    GameObject* fromUser = scene.CreateGameObject("DropFromUser");
    fromUser->transform().SetParent(&body.transform(), false);
    fromUser->transform().SetLocalPosition(Vector3(0, 0.45f, 0));
    out.fromUser = fromUser->AddComponent<DroppedItemFactory>();
    out.fromUser->Setup(droppedItemTemplate);
    // Has no parent, so unlike the thrower above it does not travel with the body.
    out.fromPosition = scene.CreateGameObject("DropFromPosition")->AddComponent<DroppedItemFactory>();
    out.fromPosition->Setup(droppedItemTemplate);
    // Falls back step by step: the rotator if it is found, else the object with the camera
    // movement, else the body itself.
    out.throwRoot = player.cameraMovement ? &player.cameraMovement->transform() : &body.transform();
    if (Transform* rotator = out.throwRoot->Find("CameraRotator"))
        out.throwRoot = rotator;
    return out;
}

}  // namespace vg::scenes
