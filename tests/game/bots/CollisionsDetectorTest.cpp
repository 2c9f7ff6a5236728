// The bridging bot's ground probes: ground under it or not, and the cell centre under its feet.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/bots/CollisionsDetector.h"
#include "game/frame/composition/GameLayers.h"

namespace vg {
namespace {

TEST(CollisionsDetectorTest, FindsGroundWithinReachOfItsBlockMask) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject* ground = scene.CreateGameObject("Ground");
    ground->SetLayer(GameLayers::Blocks);
    ground->transform().SetPosition(Vector3(0.5f, 0.5f, 0.5f));
    ground->AddComponent<BoxCollider>();

    GameObject* bot = scene.CreateGameObject("Bot");
    GameObject* jumpPoint = scene.CreateGameObject("JumpPoint", &bot->transform());
    // As a child of the bot, the probe point follows every SetPosition below and stays 0.9 under
    // the bot's centre.
    jumpPoint->transform().SetLocalPosition(Vector3(0, -0.9f, 0));
    auto* detector = bot->AddComponent<CollisionsDetector>();
    detector->Setup(jumpPoint, LayerMask::Of(GameLayers::Blocks));
    engine.RunFrame();

    const struct {
        Vector3 at;
        LayerMask mask;
        bool ground;
    } cases[] = {
        {{0.5f, 1.9f, 0.5f}, LayerMask::Of(GameLayers::Blocks), true},       // standing on it
        {{0.5f, 2.2f, 0.5f}, LayerMask::Of(GameLayers::Blocks), true},       // just within reach
        {{0.5f, 2.4f, 0.5f}, LayerMask::Of(GameLayers::Blocks), false},      // beyond 1.03
        {{2.5f, 1.9f, 0.5f}, LayerMask::Of(GameLayers::Blocks), false},      // over the void
        {{0.5f, 1.9f, 0.5f}, LayerMask::Of(GameLayers::Characters), false},  // not in the mask
    };
    // The feet are 0.9 below the listed height: 1.9 puts them at 1.0, 2.2 at 1.3 and 2.4 at 1.5,
    // so the answer flips between the last two. The bot is moved and probed without a frame in
    // between.
    for (const auto& c : cases) {
        // The label is only x + y, so the first and last cases both show 2.4 and differ by the
        // mask.
        SCOPED_TRACE(c.at.x + c.at.y);
        bot->transform().SetPosition(c.at);
        // Calling Setup again replaces the mask, which lets one detector serve the whole table.
        detector->Setup(jumpPoint, c.mask);
        EXPECT_EQ(detector->GroundExists(), c.ground);
    }
    bot->transform().SetPosition(Vector3(0.5f, 2.9f, 0.5f));
    // The feet are at y = 2.0, and the answer is the centre of the cell from 1 to 2 just below
    // them. That cell is empty, and the mask left by the last case does not match the ground, so
    // the centre does not depend on finding a block.
    EXPECT_EQ(detector->GroundBlockCenter(), Vector3(0.5f, 1.5f, 0.5f));
}

}  // namespace
}  // namespace vg
