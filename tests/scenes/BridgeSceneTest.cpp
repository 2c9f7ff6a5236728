#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/bots/BedWarsBot.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/items/Hand.h"
#include "game/items/IItem.h"
#include "tests/scenes/BridgeScene.h"

namespace vg {
namespace {

struct BridgeRun {
    int frames = 0;  // until the enemy died; 0 if it never did
    std::vector<Vector3Int> bridge;
    std::vector<float> trail;  // the bot's x every second
};

BridgeRun Play(uint64_t seed) {
    Engine engine;
    engine.GetRandom().Seed(seed);
    test::BridgeSceneParts scene = test::BuildBridgeScene(engine.GetScene());
    BridgeRun run;
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        engine.RunFrame();
        if (frame % 60 == 0)
            run.trail.push_back(scene.bot->CombatCharacter().transform().Position().x);
        if (!scene.enemy->Alive()) {
            run.frames = frame;
            break;
        }
    }
    for (int x = test::bridge_scene::GapStart; x <= test::bridge_scene::GapEnd; ++x)
        for (int y = -2; y <= 2; ++y)
            for (int z = -3; z <= 3; ++z)
                if (scene.blocks->Grid().HasBlockIn(Vector3Int(x, y, z)))
                    run.bridge.push_back(Vector3Int(x, y, z));
    return run;
}

TEST(BridgeSceneTest, TheBotBridgesTheGapCrossesAndKillsTheEnemyWithItsSword) {
    BridgeRun run = Play(11);
    ASSERT_GT(run.frames, 0) << "the enemy still lives after a minute";
    // One block a cell across the gap, in the row the bot walked, level with the ground: none in
    // mid-air away from ground that was there.
    std::vector<Vector3Int> expected;
    for (int x = test::bridge_scene::GapStart; x <= test::bridge_scene::GapEnd; ++x)
        expected.push_back(Vector3Int(x, 0, 0));
    EXPECT_EQ(run.bridge, expected);
    EXPECT_GT(run.trail.back(), static_cast<float>(test::bridge_scene::GapEnd)) << "the bot crossed";
}

TEST(BridgeSceneTest, TheSameSeedRepeatsTheRunExactly) {
    BridgeRun first = Play(5);
    BridgeRun second = Play(5);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.trail, second.trail);
    EXPECT_EQ(first.bridge, second.bridge);
}

}  // namespace
}  // namespace vg
