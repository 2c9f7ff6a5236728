// Placing and digging in a small composed scene, driven by the scripted mouse and keyboard: the
// aimed face, the refusals, bridging over the void, and the BedWars rules of items and drops.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeParticles.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridBlock.h"
#include "game/content/BlockTextureRecipes.h"
#include "game/control/camera/CameraMovement.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/inventory/Inventory.h"
#include "tests/scenes/BlockTestScene.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

using test::BlockTestScene;
using test::BlockTestSetup;

std::vector<std::pair<Vector3Int, std::string>> Box(Vector3Int from, Vector3Int to, const std::string& id) {
    std::vector<std::pair<Vector3Int, std::string>> out;
    for (int x = from.x; x <= to.x; ++x)
        for (int y = from.y; y <= to.y; ++y)
            for (int z = from.z; z <= to.z; ++z)
                out.emplace_back(Vector3Int{x, y, z}, id);
    return out;
}

// One composed test scene per world, settled on its floor.
class BlockWorld {
public:
    explicit BlockWorld(const BlockTestSetup& setup, int settleFrames = 30) {
        _playerTemplate = scenes::MakePlayerTemplate();
        engine.Scenes().Register("BlockTest", [this, setup](Scene& scene) {
            test::BuildBlockTestScene(scene, *_playerTemplate, setup, s);
        });
        engine.Scenes().LoadScene("BlockTest");
        engine.RunFrames(settleFrames);
    }

    Input& In() { return *engine.Context().input; }
    BlocksCommunication& Blocks() { return *s.blocksRoot->GetBlocksCommunication(); }
    bool Has(Vector3Int cell) { return Blocks().HasBlockIn(cell.ToVector3() + Vector3(0.5f, 0.5f, 0.5f)); }
    // Blocks the player placed (scene blocks are not counted).
    size_t Placed() { return Blocks().SaveGrid().size(); }

    void PointAt(Vector3 world) {
        Vector3 screen = s.player.camera->WorldToScreenPoint(world);
        In().MoveMouseTo(Vector2(screen.x, screen.y));
        engine.RunFrame();
    }
    void Click() {
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }
    Vector3 Feet() const {
        return s.player.player->transform().Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
    }

    Engine engine;
    BlockTestScene s;

private:
    SettingsStoreMemory _store;
    GameSession _session{engine, test::SessionOver(_store)};
    TemplatePtr _playerTemplate;
};

BlockTestSetup FloorWith(std::vector<std::pair<Vector3Int, std::string>> extra, Vector3 spawn, float yaw) {
    BlockTestSetup setup;
    setup.blocks = Box({-10, 0, -10}, {10, 0, 10}, "stone");
    setup.blocks.insert(setup.blocks.end(), extra.begin(), extra.end());
    setup.spawn = spawn;
    setup.yaw = yaw;
    setup.startItems = {{"planks", 64}, {"pick_wood", 1}};
    return setup;
}

TEST(BlockPlacingSceneTest, AClickOnEachFacePlacesTheBlockAcrossThatFace) {
    struct Case {
        const char* face;
        Vector3Int target;
        Vector3 spawn;
        float yaw;
        Vector3 aim;
        Vector3Int expected;
    };
    const Case cases[] = {
        {"top", {0, 1, 0}, {0.5f, 1, -2.5f}, 0, {0.5f, 2, 0.6f}, {0, 2, 0}},
        // High enough that the third-person camera, over the head and tipped down, sees it from below.
        {"bottom", {0, 6, 0}, {0.5f, 1, -2.5f}, 0, {0.5f, 6, 0.6f}, {0, 5, 0}},
        {"-z", {0, 1, 0}, {0.5f, 1, -2.5f}, 0, {0.5f, 1.5f, 0}, {0, 1, -1}},
        {"+z", {0, 1, 0}, {0.5f, 1, 3.5f}, 180, {0.5f, 1.5f, 1}, {0, 1, 1}},
        {"+x", {0, 1, 0}, {3.5f, 1, 0.5f}, -90, {1, 1.5f, 0.5f}, {1, 1, 0}},
        {"-x", {0, 1, 0}, {-2.5f, 1, 0.5f}, 90, {0, 1.5f, 0.5f}, {-1, 1, 0}},
    };
    for (const Case& c : cases) {
        BlockWorld world(FloorWith({{c.target, "stone"}}, c.spawn, c.yaw));
        world.PointAt(c.aim);
        world.Click();
        EXPECT_TRUE(world.Has(c.expected)) << c.face;
        EXPECT_EQ(world.Placed(), 1u) << c.face;
        EXPECT_EQ(world.Blocks().BlockIdIn(c.expected.ToVector3()), "planks") << c.face;
    }
}

TEST(BlockPlacingSceneTest, RefusesTheOwnCellsBeyondReachAndWhereNothingTouches) {
    struct Case {
        const char* what;
        Vector3 spawn;
        int settleFrames;
        Vector3 aim;
    };
    const Case cases[] = {
        // The floor under the player's own feet: the cells of its body are locked.
        {"own cells", {0.5f, 1, -2.5f}, 30, {0.5f, 1, -2.4f}},
        // The floor 8 units ahead: beyond the reach of 5.
        {"beyond reach", {0.5f, 1, -2.5f}, 30, {0.5f, 1, 5.5f}},
        // High in the air, aiming at the sky: nothing near to build from.
        {"nothing touches", {0.5f, 40, -2.5f}, 2, {0.5f, 60, 20}},
    };
    for (const Case& c : cases) {
        BlockWorld world(FloorWith({}, c.spawn, 0), c.settleFrames);
        world.PointAt(c.aim);
        world.Click();
        EXPECT_EQ(world.Placed(), 0u) << c.what;
        EXPECT_EQ(world.s.inventory->ItemsCountBy(0), 64) << c.what;
    }
}

TEST(BlockPlacingSceneTest, WalkingBackwardsOffAnEdgeWhilePlacingBuildsABridge) {
    BlockTestSetup setup;
    setup.blocks = Box({-3, 0, 0}, {3, 0, 6}, "stone");
    setup.spawn = {0.5f, 1, 0.5f};
    setup.startItems = {{"planks", 64}};
    BlockWorld world(setup);
    // Into first person with the wheel, then look down at the feet with the right button.
    for (int i = 0; i < 14; ++i) {
        world.In().Scroll(Vector2(0, 1));
        world.engine.RunFrame();
    }
    ASSERT_TRUE(world.s.player.cameraMovement->FirstPersonPerspective());
    world.In().SetMouseButton(Input::MouseRight, true);
    for (int i = 0; i < 60; ++i) {
        world.In().AddMouseDelta(Vector2(0, -40));
        world.engine.RunFrame();
    }
    world.In().SetMouseButton(Input::MouseRight, false);
    world.engine.RunFrames(10);
    ASSERT_LT(world.s.player.camera->transform().Forward().y, -0.9f);
    // The pointer below the feet on screen: bridging goes back, behind the player.
    world.In().WarpMouse(Vector2(static_cast<float>(world.s.player.camera->PixelWidth()) * 0.5f, 10));

    world.In().SetKey(KeyCode::S, true);
    for (int i = 0; i < 16; ++i) {
        world.Click();
        world.engine.RunFrames(4);
    }
    world.In().SetKey(KeyCode::S, false);
    world.engine.RunFrames(30);

    int bridge = 0;
    while (world.Has({0, 0, -1 - bridge}))
        ++bridge;
    EXPECT_GE(bridge, 8);
    EXPECT_EQ(world.Placed(), static_cast<size_t>(bridge)) << "one straight line";
    EXPECT_LT(world.Feet().z, -7) << "walked out over the void";
    EXPECT_NEAR(world.Feet().y, 1, 0.05f) << "standing on the bridge";
}

// How far the body's right arm and the first-person hands are turned from where they rest.
struct SwingAngles {
    float arm = 0;
    float hands = 0;
};

TEST(BlockPlacingSceneTest, APlacementSwingsTheArmAndTheHandsAndADigKnocksOffChips) {
    BlockWorld world(FloorWith({{{0, 1, 2}, "stone"}}, {0.5f, 1, -1.5f}, 0));
    Transform* arm = world.s.player.model->Find("RightArm");
    Transform* hands = world.s.player.firstPersonHandAnchor;
    ASSERT_TRUE(arm && hands);
    const Quaternion handsRest = hands->LocalRotation();
    auto angles = [&] {
        return SwingAngles{Quaternion::Angle(arm->LocalRotation(), Quaternion()),
                           Quaternion::Angle(hands->LocalRotation(), handsRest)};
    };
    // Standing still, the arm only breathes.
    ASSERT_LT(angles().arm, 15.0f);

    world.PointAt({0.5f, 2, 2.5f});
    world.Click();
    ASSERT_EQ(world.Placed(), 1u);
    SwingAngles widest;
    for (int frame = 0; frame < 12; ++frame) {
        widest.arm = std::max(widest.arm, angles().arm);
        widest.hands = std::max(widest.hands, angles().hands);
        world.engine.RunFrame();
    }
    EXPECT_GT(widest.arm, 45.0f);
    EXPECT_GT(widest.hands, 20.0f);
    world.engine.RunFrames(60);
    EXPECT_LT(angles().arm, 15.0f);
    EXPECT_LT(angles().hands, 1.0f);

    // With the pick in hand a dig breaks the stone and throws stone-coloured chips from it.
    world.Press(KeyCode::Alpha2);
    world.PointAt({0.5f, 1.5f, 2});
    world.Click();
    EXPECT_FALSE(world.Has({0, 1, 2}));
    auto chips = [&] {
        std::vector<ParticleSystem*> out;
        for (ParticleSystem* p : world.engine.GetScene().FindObjectsOfType<ParticleSystem>())
            if (p->gameObject().Name() == "BlockChips")
                out.push_back(p);
        return out;
    };
    std::vector<ParticleSystem*> bursts = chips();
    ASSERT_EQ(bursts.size(), 1u);
    ASSERT_FALSE(bursts[0]->Particles().empty());
    EXPECT_LT((bursts[0]->transform().Position() - Vector3(0.5f, 1.5f, 2.5f)).Magnitude(), 1.0f);
    EXPECT_EQ(bursts[0]->GetSettings().color, BlockTextureRecipes::Generate("block/stone").average);
    size_t drawn = 0;
    for (const CubeParticles* list : world.engine.Renderables().Particles())
        drawn += list->cubes.size();
    EXPECT_EQ(drawn, bursts[0]->Particles().size()) << "every chip reaches the renderer";
    // Spent chips leave nothing behind.
    world.engine.RunFrames(120);
    EXPECT_TRUE(chips().empty());
}

TEST(BlockPlacingSceneTest, UnderBedWarsRulesPlacingUsesItemsAndDiggingDropsTheBlock) {
    BlockTestSetup setup = FloorWith({{{0, 1, 2}, "wool_red"}}, {0.5f, 1, -1.5f}, 0);
    setup.bedWars = true;
    setup.startItems = {{"planks", 3}, {"pick_wood", 1}};
    BlockWorld world(setup);
    Inventory& inventory = *world.s.inventory;

    // Each placement uses one item; with the stack gone, nothing more is placed.
    const Vector3 floorTops[] = {{-1.5f, 1, 1.5f}, {2.5f, 1, 1.5f}, {-1.5f, 1, 3.5f}, {2.5f, 1, 3.5f}};
    for (int i = 0; i < 4; ++i) {
        world.PointAt(floorTops[i]);
        world.Click();
        EXPECT_EQ(world.Placed(), static_cast<size_t>(std::min(i + 1, 3))) << i;
        EXPECT_EQ(inventory.ItemsCountBy(0), std::max(2 - i, 0)) << i;
    }

    // The wooden pick takes 10 of the wool's 40: the fourth dig breaks it.
    world.Press(KeyCode::Alpha2);
    world.PointAt({0.5f, 1.5f, 2});
    const GridBlock* wool = world.Blocks().Grid().BlockBy({0, 1, 2});
    EXPECT_EQ(wool->MaxHealth(), 40);
    for (int dig = 1; dig <= 4; ++dig) {
        world.Click();
        world.engine.RunFrames(30);
        if (dig < 4) {
            ASSERT_TRUE(world.Has({0, 1, 2})) << dig;
            EXPECT_EQ(world.Blocks().Grid().BlockBy({0, 1, 2})->CurrentHealth(), 40 - 10 * dig);
        }
    }
    EXPECT_FALSE(world.Has({0, 1, 2}));

    // Its item lies in the world, and is collected by walking over it.
    std::vector<DroppedItem*> drops = world.engine.GetScene().FindObjectsOfType<DroppedItem>();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->Id(), "wool_red");
    world.engine.RunFrames(180);
    Ref<DroppedItem> drop(drops[0]);
    for (int frame = 0; frame < 600 && drop; ++frame) {
        Vector3 to = drop->transform().Position() - world.Feet();
        world.In().SetKey(KeyCode::W, to.z > 0.2f);
        world.In().SetKey(KeyCode::S, to.z < -0.2f);
        world.In().SetKey(KeyCode::D, to.x > 0.2f);
        world.In().SetKey(KeyCode::A, to.x < -0.2f);
        world.engine.RunFrame();
    }
    world.In().ReleaseAll();
    world.engine.RunFrames(2);
    EXPECT_FALSE(drop) << "collected";
    EXPECT_TRUE(inventory.HasItemsWith("wool_red", 1));
}

}  // namespace
}  // namespace vg
