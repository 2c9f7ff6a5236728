// Cost of the player placing a block and digging it again through the Sandbox's block router, in
// worlds of 1,000 and 100,000 scene blocks: the aiming ray, the rules, the outline, the grid change
// and the view's reconcile. The cost should not grow with the world.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/IBlockRouter.h"
#include "game/blocks/SandboxBlockRouterFactory.h"
#include "game/control/input/IInput.h"
#include "game/control/movement/MovementRoot.h"
#include "game/control/movement/SandboxMovementRouter.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/items/Hand.h"
#include "game/items/ItemsList.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryView.h"
#include "scenes/parts/PlayerInventory.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// Place on one update, dig on the next.
struct ScriptedInput final : IInput {
    // Each flag is raised for a single router update and lowered straight after, so the engine
    // frames run in between neither place nor dig.
    bool place = false, dig = false;
    bool InventoryItemSelected(int& index) override {
        index = -1;
        return false;
    }
    bool RotateDirection(Vector2& direction) override {
        direction = {};
        return false;
    }
    bool InteractiveShop() override { return false; }
    bool CloseInventory() override { return false; }
    bool OpenInventory() override { return false; }
    bool RemoveBlock() override { return dig; }
    bool PlaceBlock() override { return place; }
    bool DropItem() override { return false; }
    bool Sprint() override { return false; }
    bool Attack() override { return false; }
    bool Jump() override { return false; }
    bool Zoom() override { return false; }
    float ChangeCameraDistance() override { return 0; }
    Vector2 MoveDirection() override { return {}; }
};

// Builds a playable scene around a slab of blocks and leaves the player standing on it with the
// cursor on a spot of the surface, so that router updates alone can place and dig.
class World {
public:
    explicit World(int count) {
        Scene& scene = engine.GetScene();
        items = scenes::SceneItems::Load(scene, nullptr);
        // A slab ten cells deep.
        int side = 1;
        // Finds the smallest square whose ten layers hold count blocks: 1,000 gives side 10 (10 *
        // 10 * 10) and 100,000 gives side 100.
        while (side * side * 10 < count)
            ++side;
        std::vector<std::pair<Vector3Int, std::string>> cells;
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z)
                for (int y = 0; y < 10 && static_cast<int>(cells.size()) < count; ++y)
                    cells.emplace_back(Vector3Int{x, y, z}, "stone");
        GridSetup* setup = scenes::AddSceneBlocks(scene, *items, cells);
        GameObject* roots = scene.CreateGameObject("Roots");
        root =
            scenes::AddBlocksRoot(scene, *roots, *items, *setup, Vector3Int(4 * side, 100, 4 * side), true);
        // The half puts the player at the centre of a cell: side 10 gives 5.5, side 100 gives
        // 50.5. The top layer is y = 9, so the player starts at height 10, on its surface.
        float middle = static_cast<float>(side / 2) + 0.5f;
        player = scenes::SpawnPlayer(scene, *scenes::MakePlayerTemplate(), {middle, 10, middle}, 0);
        scenes::AddPlayerBuilding(scene, player, *root, nullptr);
        view = scenes::BuildInventoryCanvas(scene, 33, nullptr).view;

        inventory = std::make_unique<Inventory>(33);
        for (int i = 0; i < 64; ++i)
            inventory->Add(InventoryItem("planks", 64, ""));
        const IItem* pick = nullptr;
        items->Items().TryGetItemById("pick_stone", pick);
        player.hand->ChangeItem(*pick);
        factory = std::make_unique<SandboxBlockRouterFactory>(input, *inventory, *view, *player.hand);
        // The blocks root gets its items and router factory here, before Compose and before it is
        // enabled; the movement root below follows the same order.
        root->Initialize(items->Items(), factory.get());
        // The camera rig follows the player once the movement root has set it up.
        auto* movementRoot = roots->AddComponent<MovementRoot>();
        movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
        movementFactory = std::make_unique<SandboxMovementRouterFactory>(input);
        movementRoot->Initialize(*movementFactory);
        root->Compose();
        movementRoot->Compose();
        root->SetEnabled(true);
        movementRoot->SetEnabled(true);
        // The longest frame the clock allows: every dig finds the pick ready again.
        engine.RunFrames(20, 1.0f / 3.0f);
        // Projects a point on the slab's surface three units along z from the player, (5.5, 10,
        // 8.5) for side 10. This comes after the frames above because the result depends on where
        // the camera has settled.
        aim = player.camera->WorldToScreenPoint({middle, 10, middle + 3});
        engine.Context().input->WarpMouse({aim.x, aim.y});
        // Gives the engine one frame with the cursor at its new place before anything is measured.
        engine.RunFrame(1.0f / 3.0f);
        // The baseline for the benchmark's checks, taken once the scene is complete.
        cellsAtStart = root->GetBlocksCommunication()->Grid().CellCount();
    }
    // Places first and digs second with the cursor unmoved, so a round is meant to end with the
    // block count it began with. No engine frame runs between the two updates, which keeps the
    // time to the router's own work.
    void PlaceAndDig() {
        IBlockRouter& router = *root->Router();
        input.place = true;
        router.Update(0);
        input.place = false;
        input.dig = true;
        router.Update(0);
        input.dig = false;
    }

    // Members are built in this order and destroyed in reverse: the session is made from the
    // engine and the store, so both must come before it and outlive it.
    SettingsStoreMemory store;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    ScriptedInput input;
    scenes::SceneItems* items = nullptr;
    BlocksRoot* root = nullptr;
    scenes::PlayerParts player;
    InventoryView* view = nullptr;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<SandboxBlockRouterFactory> factory;
    std::unique_ptr<SandboxMovementRouterFactory> movementFactory;
    Vector3 aim;
    size_t cellsAtStart = 0;
};

// Runs one untimed round with a check after each half, then times the rounds and checks the count
// again at the end.
void BM_PlaceAndDigThroughTheRouter(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    const BlockGrid& grid = world.root->GetBlocksCommunication()->Grid();
    // One round must place a block and take it away again, leaving the world as it was.
    world.input.place = true;
    world.root->Router()->Update(0);
    world.input.place = false;
    // Placing must add exactly one block, 1,000 to 1,001 in the small world. An error here keeps
    // the timed loop from running, so a router that does nothing cannot pass for a fast one.
    if (grid.CellCount() != world.cellsAtStart + 1)
        state.SkipWithError("the router placed nothing");
    world.input.dig = true;
    world.root->Router()->Update(0);
    world.input.dig = false;
    // Digging must bring the count back to the baseline, or each timed round would start from a
    // different world.
    if (grid.CellCount() != world.cellsAtStart)
        state.SkipWithError("the router dug nothing");
    int rounds = 0;
    for (auto _ : state) {
        world.PlaceAndDig();
        // Without this, objects waiting to be destroyed would pile up over the run. The frame is
        // kept out of the timing, as it is not part of a round.
        if (++rounds % 64 == 0) {
            // Destroyed collider objects go at the end of a frame.
            state.PauseTiming();
            world.engine.RunFrame(1.0f / 3.0f);
            state.ResumeTiming();
        }
    }
    // Catches rounds that stopped doing both halves later in the run, such as blocks placed but
    // not dug. It compares only counts, not which cells are filled.
    if (grid.CellCount() != world.cellsAtStart)
        state.SkipWithError("the world changed");
    state.counters["blocks"] = static_cast<double>(grid.CellCount());
}

// Each Arg reaches World as its block count through state.range(0), so the two result rows can be
// compared directly: similar times mean the cost does not follow the size of the world.
BENCHMARK(BM_PlaceAndDigThroughTheRouter)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
