// Items thrown out of the player's inventory and collected again, in a scene composed as BedWars
// composes it: the router built by hand over the keyboard input, throwing into the world.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/blocks/BlocksRoot.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/input/StandaloneInput.h"
#include "game/control/movement/MovementRoot.h"
#include "game/control/movement/ObbyMovementRouter.h"
#include "game/control/movement/SandboxMovementRouter.h"
#include "game/courses/CourseLayout.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/dropped/DroppedItemCommunication.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryRouters.h"
#include "game/items/inventory/InventoryView.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/PlayerInventory.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// Builds the keyboard input, the inventory with its start items, the throwing and the router, and
// drives the router every frame.
class ThrowingRoot final : public CompositeRoot {
public:
    // Borrowed pointers only. Setup must store them before Compose runs, because Compose
    // dereferences them without a check.
    struct Parts {
        ItemsList* items;
        InventoryView* view;
        scenes::PlayerPickUp pickUp;
        Hand* hand;
        MovementRoot* movementRoot;
    };
    void Setup(Parts parts) { _parts = parts; }
    // Builds in dependency order: the input first, since both movement and throwing read it, then
    // the filled inventory, then the throwing, and last the router that holds them together.
    void Compose() override {
        const EngineContext& context = scene().Context();
        const EventSystem* events = context.eventSystem;
        // The lambda copies the events pointer, so it stays usable after Compose returns and its
        // locals are gone.
        _input = std::make_unique<StandaloneInput>(
            *context.input, [events] { return EventSystemExtensions::MouseOverUI(*events); }, 0.5f);
        ObbyMovementRouterFactory movement(*_input);
        _parts.movementRoot->Initialize(movement);
        inventory = std::make_unique<Inventory>(33);
        // An ASSERT inside a lambda leaves only the lambda. An unknown id therefore marks the test
        // as failed and skips that item, while Compose carries on with the next one.
        auto add = [this](const char* id, int count) {
            const IItem* item = nullptr;
            ASSERT_TRUE(_parts.items->TryGetItemById(id, item)) << id;
            for (int i = 0; i < count; ++i)
                inventory->Add(InventoryItem(item->Id(), item->MaxStack(), item->Icon()));
        };
        // Units go in one by one and stack, so the stones fill slot 0, the sword slot 1 and the
        // bed slot 2. The tests rely on these slots, and on 63 leaving room for exactly one more
        // stone.
        add("stone", 63);
        add("sword_stone", 1);
        add("bed", 1);
        inventory->Visualize(*_parts.view);
        communication = std::make_unique<DroppedItemCommunication>(
            *_parts.pickUp.throwRoot, *_parts.pickUp.fromUser, *_parts.pickUp.fromPosition);
        _router = std::make_unique<InventoryInputRouter>(*_input, *inventory, *_parts.view, *communication,
                                                         *_parts.pickUp.takenItemsList, *_parts.items,
                                                         *_parts.hand);
    }
    // The check covers a frame that comes before Compose has made the router.
    void Update() override {
        if (_router)
            _router->Update(scene().Context().time->DeltaTime());
    }
    // Disposes the router while the input, inventory and communication it was built on still
    // exist; they are destroyed later, with the members.
    void OnDestroy() override {
        if (_router)
            _router->Dispose();
    }

    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<DroppedItemCommunication> communication;

private:
    Parts _parts{};
    std::unique_ptr<IInput> _input;
    // Declared last so that it is destroyed first, before the objects it was given by reference.
    std::unique_ptr<InventoryInputRouter> _router;
};

class DroppedItemsSceneTest : public ::testing::Test {
protected:
    // The scene is built inside the registered callback, so world, player, pickUp and root are
    // filled only once LoadScene has led to that callback running. The template is made beforehand
    // because the callback dereferences it.
    void SetUp() override {
        playerTemplate = scenes::MakePlayerTemplate();
        engine.Scenes().Register("Throwing", [this](Scene& scene) {
            scenes::ConfigureItemLayers(*scene.Context().physics);
            CourseLayout layout;
            layout.spawn = Vector3(0.5f, 1, 0.5f);
            // A single layer of blocks at height 0, whose top is at y = 1. That is also the spawn
            // height and the level the landing test measures from.
            layout.boxes.push_back({"grass", Vector3Int(-24, 0, -24), Vector3Int(24, 0, 24)});
            world = scenes::PlaceCourseBlocks(scene, layout);
            player = scenes::SpawnPlayer(scene, *playerTemplate, layout.spawn, 0);
            // The 33 here has to agree with the size of the Inventory that Compose shows in this
            // view.
            scenes::InventoryCanvas canvas = scenes::BuildInventoryCanvas(scene, 33, nullptr);
            pickUp = scenes::AddPlayerPickUp(scene, player, scenes::MakeDroppedItemTemplate());
            GameObject* roots = scene.CreateGameObject("Roots");
            root = roots->AddComponent<ThrowingRoot>();
            auto* movementRoot = roots->AddComponent<MovementRoot>();
            movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
            root->Setup({&world.items->Items(), canvas.view, pickUp, player.hand, movementRoot});
            scene.CreateGameObject("CompositionOrder")
                ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
                    // ThrowingRoot stands before MovementRoot because its Compose is what
                    // initializes MovementRoot with the input.
                    Ref<CompositeRoot>(root), Ref<CompositeRoot>(movementRoot),
                    Ref<CompositeRoot>(world.root)});
        });
        engine.Scenes().LoadScene("Throwing");
        engine.RunFrames(30);  // settle on the floor
    }

    Input& In() { return *engine.Context().input; }
    // Counts 60 frames to the second. Rounding instead of truncating keeps a product just under a
    // whole number from losing a frame: 0.2 gives 12 frames, 0.9 gives 54.
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // One frame down and one frame up, so that pressing the same key again counts as a new press.
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }
    std::vector<DroppedItem*> Dropped() { return engine.GetScene().FindObjectsOfType<DroppedItem>(); }
    Inventory& Inv() { return *root->inventory; }
    // The player's position is its middle, so half its height is taken off.
    Vector3 Feet() const {
        return player.player->transform().Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
    }
    // Dropping y and normalizing makes a multiple of this vector a true distance along the floor,
    // however far the camera is tilted. It needs a camera that does not look straight up or down.
    Vector3 CameraFlatForward() const {
        Vector3 f = player.camera->transform().Forward();
        return Vector3(f.x, 0, f.z).Normalized();
    }
    // Goes past the router, straight to the communication, so no unit leaves the inventory for the
    // item that appears.
    void DropAt(const char* id, Vector3 at) {
        const IItem* item = nullptr;
        ASSERT_TRUE(world.items->Items().TryGetItemById(id, item));
        root->communication->DropFromPosition(*item, at, Vector3(0, 0, 0));
    }

    SettingsStoreMemory store;
    Engine engine;
    // Built from the engine and the store, so it must stay declared after both; it is then also
    // destroyed before them.
    GameSession session{engine, test::SessionOver(store)};
    TemplatePtr playerTemplate;
    scenes::CourseBlocks world;
    scenes::PlayerParts player;
    scenes::PlayerPickUp pickUp;
    ThrowingRoot* root = nullptr;
};

TEST_F(DroppedItemsSceneTest, ThrownItemsFlyLandAndLieStill) {
    // Slot 0 is the one in hand at the start, so three presses take 63 stones down to 60.
    for (int i = 0; i < 3; ++i)
        Press(KeyCode::Q);
    EXPECT_EQ(Inv().ItemsCountBy(0), 60);
    std::vector<DroppedItem*> items = Dropped();
    ASSERT_EQ(items.size(), 3u);
    Seconds(0.2f);
    for (DroppedItem* item : items) {
        // Only the horizontal distance counts, so falling alone cannot pass for flying off.
        Vector3 away = item->transform().Position() - player.player->transform().Position();
        EXPECT_GT(Vector3(away.x, 0, away.z).Magnitude(), 1) << "flies off";
    }
    Seconds(3);
    std::vector<Vector3> resting;
    for (DroppedItem* item : items) {
        Rigidbody* body = item->GetComponent<Rigidbody>();
        // An exact zero, not a near one: a body that still jitters or creeps fails here.
        EXPECT_EQ(body->Velocity(), Vector3(0, 0, 0));
        EXPECT_NEAR(item->transform().Position().y, 1.15f, 0.01f) << "on the floor";
        resting.push_back(item->transform().Position());
    }
    Seconds(1);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->transform().Position(), resting[i]);
    EXPECT_EQ(Inv().ItemsCountBy(0), 60) << "out of reach, nothing came back";

    // What may not be dropped stays: the bed in slot 2.
    Press(KeyCode::Alpha3);
    Press(KeyCode::Q);
    EXPECT_EQ(Inv().ItemIdBy(2), "bed");
    EXPECT_EQ(Dropped().size(), 3u);
}

TEST_F(DroppedItemsSceneTest, AnItemAtThePlayersFeetIsTakenOnlyAfterItsDelay) {
    // Makes 62 of the 63, so the unit coming back is visible as a return to 63.
    Inv().TryRemove(0, 1);
    DropAt("stone", Feet() + Vector3(0, 0.3f, 0));
    // The two waits bracket the delay: still lying there after 54 frames, taken by frame 66.
    Seconds(0.9f);
    EXPECT_EQ(Dropped().size(), 1u);
    EXPECT_EQ(Inv().ItemsCountBy(0), 62);
    Seconds(0.2f);
    EXPECT_TRUE(Dropped().empty());
    EXPECT_EQ(Inv().ItemsCountBy(0), 63);
}

TEST_F(DroppedItemsSceneTest, WalkingOverThreeItemsStacksThemNextFrame) {
    Vector3 forward = CameraFlatForward();
    // The nearest lies beyond the player's reach, and all three lie on the line that W walks.
    for (float d : {2.5f, 3.5f, 4.5f})
        DropAt("stone", Feet() + forward * d + Vector3(0, 0.3f, 0));
    // Longer than the pick-up delay, so from here on distance alone keeps the items on the floor.
    Seconds(1.2f);
    ASSERT_EQ(Dropped().size(), 3u) << "still out of reach";
    In().SetKey(KeyCode::W, true);
    // Stops as soon as the floor is empty, or after two seconds of walking if something is never
    // collected.
    for (int frame = 0; frame < 120 && !Dropped().empty(); ++frame) {
        engine.RunFrame();
        // Whatever the volume took in this frame's physics steps is in the inventory by its end.
        EXPECT_FALSE(pickUp.takenItemsList->HasItems());
    }
    In().SetKey(KeyCode::W, false);
    EXPECT_TRUE(Dropped().empty());
    // The first unit tops up the stack of 63; the next two open the first empty slot.
    EXPECT_EQ(Inv().ItemsCountBy(0), 64);
    EXPECT_EQ(Inv().ItemIdBy(1), "sword_stone");
    EXPECT_EQ(Inv().ItemIdBy(2), "bed");
    EXPECT_EQ(Inv().ItemIdBy(3), "stone");
    EXPECT_EQ(Inv().ItemsCountBy(3), 2);
}

}  // namespace
}  // namespace vg
