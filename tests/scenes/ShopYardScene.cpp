/*
 * Builds a yard with a working shop in two stages. BuildShopYardScene makes the objects first
 * (floor, player, canvases, shop area, generators) and passes pointers to them to ShopYardRoot
 * through Setup. The root's Compose then makes the input, inventory, wallet and routers that join
 * those objects, and owns them. Icons, catalogues and the shop window live in holder components,
 * because other parts keep using them after the builder has returned.
 */
#include "tests/scenes/ShopYardScene.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/BoxCharacter.h"
#include "game/control/input/StandaloneInput.h"
#include "game/control/movement/MovementRoot.h"
#include "game/control/movement/ObbyMovementRouter.h"
#include "game/courses/CourseLayout.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameLayers.h"
#include "game/frame/composition/GameLoopGroup.h"
#include "game/items/ItemIcons.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/DroppedItemCommunication.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/generators/ResourceGenerator.h"
#include "game/items/inventory/InventoryRouters.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/shop/ItemsWalletAdapter.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopRouters.h"
#include "game/items/shop/ShopTrigger.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/PlayerInventory.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"
#include "scenes/parts/ShopWindow.h"

namespace vg::scenes {

namespace {

// Holds the window's parts for as long as the scene.
class ShopWindowHolder final : public Behaviour {
public:
    // Held by value inside the component, so the address given out in ShopYard::window stays good
    // while the component lives.
    ShopWindow window;
};

}  // namespace

// Defined here and not in the header, which only forward-declares the types behind the unique_ptr
// members; destroying those members needs the complete types.
ShopYardRoot::ShopYardRoot() = default;
ShopYardRoot::~ShopYardRoot() = default;

// Needs Setup to have run, since it dereferences the parts without checking them. The order
// follows the references: movement and both routers use the input, the wallet uses the inventory,
// the shop uses the wallet, and the inventory router uses the communication object.
void ShopYardRoot::Compose() {
    const EngineContext& context = scene().Context();
    const EventSystem* events = context.eventSystem;
    // The lambda keeps a copy of the event system pointer. In a scene without one the pointer is
    // null and the mouse counts as not over the interface.
    _input = std::make_unique<StandaloneInput>(
        *context.input, [events] { return events && EventSystemExtensions::MouseOverUI(*events); }, 0.5f);
    ObbyMovementRouterFactory movement(*_input);
    _parts.movementRoot->Initialize(movement);
    // Must equal the slot count given to BuildInventoryCanvas in the builder, so that each slot
    // has its place in the view.
    _inventory = std::make_unique<Inventory>(33);
    _inventory->Visualize(*_parts.view);
    _wallet = std::make_unique<ItemsWalletAdapter>(*_inventory, *_parts.view);
    _parts.shop->Initialize(*_wallet);
    _communication = std::make_unique<DroppedItemCommunication>(
        *_parts.pickUp.throwRoot, *_parts.pickUp.fromUser, *_parts.pickUp.fromPosition);
    _inventoryRouter =
        std::make_unique<InventoryInputRouter>(*_input, *_inventory, *_parts.view, *_communication,
                                               *_parts.pickUp.takenItemsList, *_parts.items, *_parts.hand);
    _shopRouter =
        std::make_unique<ShopInputRouter>(*_input, *_parts.shop, std::vector<ShopTrigger*>{_parts.trigger},
                                          *_inventory, *_parts.view, *_parts.items);
    // The group gets plain pointers; the routers stay owned by this root and have to outlive the
    // group.
    _gameLoop =
        std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_inventoryRouter.get(), _shopRouter.get()});
}
void ShopYardRoot::OnDestroy() {
    // The loop goes first, because it points at the routers. The check below covers a root
    // destroyed before Compose made its router.
    _gameLoop.reset();
    if (_inventoryRouter)
        _inventoryRouter->Dispose();
}

// Throws DataError when the generators' item is not in the items list. The pointers in the result
// belong to the scene and are good only as long as it is.
ShopYard BuildShopYardScene(Scene& scene, const Template& playerTemplate, const ShopYardOptions& options) {
    ConfigureItemLayers(*scene.Context().physics);
    CourseLayout layout;
    layout.spawn = Vector3(0.5f, 1, 0.5f);
    // Both corners are included: -24 to 24 is 49 cells each way. The blocks fill y 0 to 1, so the
    // spawn point at y 1 is on their top.
    layout.boxes.push_back({"grass", Vector3Int(-24, 0, -24), Vector3Int(24, 0, 24)});
    CourseBlocks world = PlaceCourseBlocks(scene, layout);
    ItemsList& items = world.items->Items();

    ShopYard out;
    PlayerParts player = SpawnPlayer(scene, playerTemplate, layout.spawn, 0);
    player.player->AddComponent<ShopTriggerTarget>();
    out.player = player.player;

    // The inventory canvas and the shop window both get a plain pointer to these icons, so a scene
    // object owns them.
    auto* icons = scene.CreateGameObject("ItemIcons")->AddComponent<ItemIconsHolder>();
    icons->icons = std::make_unique<ItemIcons>(items);
    InventoryCanvas canvas = BuildInventoryCanvas(scene, 33, icons->icons.get());
    PlayerPickUp pickUp = AddPlayerPickUp(scene, player, MakeDroppedItemTemplate());

    // Kept in the scene for the same reason: the window is built from these catalogues and its
    // products are used while the shop is open.
    auto* catalogs = scene.CreateGameObject("ShopCatalogs")->AddComponent<ShopCatalogsHolder>();
    catalogs->catalogs = CatalogLoader::LoadFile(CatalogLoader::PathOf("bedwars"), items);
    auto* holder = scene.CreateGameObject("ShopWindow")->AddComponent<ShopWindowHolder>();
    holder->window = BuildShopWindow(scene, catalogs->catalogs->All(), icons->icons.get());
    out.window = &holder->window;
    out.openButton = AddShopAreaButton(holder->window);

    // The shop area, with a shopkeeper standing in it.
    GameObject* area = scene.CreateGameObject("ShopArea");
    area->SetLayer(GameLayers::Triggers);
    // The position is the middle of the volume, which reaches 1.5 each way: the default area at
    // (0.5, 1.5, 11.5) spans z 10 to 13.
    area->transform().SetPosition(options.shopArea);
    auto* volume = area->AddComponent<BoxCollider>();
    // A trigger reports the player without blocking the way in.
    volume->SetIsTrigger(true);
    volume->SetSize(Vector3(3, 3, 3));
    out.shopArea = area->AddComponent<ShopTrigger>();
    out.shopArea->Setup(*holder->window.shop, *out.openButton);
    BoxCharacterLook keeper;
    keeper.shirt = Color::FromRgb(60, 130, 200);
    // With the default area this comes to (2.3, 1, 12.3): level with the floor's top and to the
    // side of the player's straight path at x 0.5.
    BoxCharacter::Build(scene, "Shopkeeper", options.shopArea + Vector3(1.8f, -0.5f, 0.8f), keeper);

    const IItem* currency = nullptr;
    // Looked up once for all generators and before any is made, so a wrong id stops the build here
    // instead of leaving them a null item.
    if (!items.TryGetItemById(options.generatorItem, currency))
        throw DataError(std::string("No item '") + options.generatorItem + "' for the yard's generators");
    TemplatePtr dropped = MakeDroppedItemTemplate();
    for (size_t i = 0; i < options.generators.size(); ++i) {
        GameObject* object = scene.CreateGameObject("Generator " + std::to_string(i));
        object->transform().SetPosition(options.generators[i]);
        auto* factory = object->AddComponent<DroppedItemFactory>();
        factory->Setup(dropped, nullptr, 2);
        // The countdown floats over the generator, facing the player's start.
        Canvas* label = ui::CreateWorldCanvas(scene, "GeneratorLabel", Vector2(100, 50));
        // With false the label does not keep its world placement, and the local values set next
        // count from the generator. A generator at y 2.5 gets its label at y 3.3.
        label->transform().SetParent(&object->transform(), false);
        label->transform().SetLocalPosition(Vector3(0, 0.8f, 0));
        // Scales the canvas from 100 by 50 units down to 1 by 0.5 in the world, while the text is
        // still laid out at its large size.
        label->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        label->transform().SetRotation(Quaternion::Euler(0, 180, 0));
        Text* text = ui::CreateText("Delay", label->gameObject(), "", 36);
        text->GetRectTransform()->Stretch();
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::White());
        auto* generator = object->AddComponent<ResourceGenerator>();
        // The generator gets the label's text as well, to show its countdown there.
        generator->Setup({currency, factory, options.interval, options.capacity, text});
        // Kept in the order of options.generators, so the same index finds a generator and its
        // position.
        out.generators.push_back(generator);
    }

    GameObject* roots = scene.CreateGameObject("Roots");
    auto* root = roots->AddComponent<ShopYardRoot>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    // Only stores the pointers, and must come before the root is composed. The values follow the
    // order of the fields in Parts.
    root->Setup({&items, canvas.view, pickUp, player.hand, movementRoot, holder->window.shop, out.shopArea});
    // The shop root is listed ahead of the movement root because its Compose calls the movement
    // root's Initialize.
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            Ref<CompositeRoot>(root), Ref<CompositeRoot>(movementRoot), Ref<CompositeRoot>(world.root)});
    out.root = root;
    return out;
}

}  // namespace vg::scenes
