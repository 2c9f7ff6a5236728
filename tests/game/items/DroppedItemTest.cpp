// A dropped item's own timers and its factory's drop root.
#include "game/items/dropped/DroppedItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "scenes/parts/PlayerInventory.h"

namespace vg {
namespace {

// Sets up a factory on a scene object and hands it the item template before anything is created.
// The scene owns the factory, so the pointer is valid as long as the engine is.
class DroppedItemTest : public ::testing::Test {
protected:
    DroppedItemTest() {
        factory = engine.GetScene().CreateGameObject("Factory")->AddComponent<DroppedItemFactory>();
        factory->Setup(scenes::MakeDroppedItemTemplate());
    }
    // Turns seconds into frames at 60 a second, so 0.6 s is 36 frames. Rounding matters because a
    // float product just below a whole number would lose a frame in a plain cast.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(std::lround(s * 60))); }

    Engine engine;
    DroppedItemFactory* factory = nullptr;
};

TEST_F(DroppedItemTest, TheFactoryMakesOneDropRootAndPushesAtItsForce) {
    DroppedItem* first = factory->Create("stone", "cube", "block/stone", Vector3(1, 0, 0));
    Transform* root = factory->DropRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().Name(), "DropRoot");
    DroppedItem* second = factory->Create("stone", "cube", "block/stone", Vector3(0, 0, 1));
    // The second item reuses the root that the first one caused to be made.
    EXPECT_EQ(factory->DropRoot(), root);
    EXPECT_EQ(first->transform().Parent(), root);
    EXPECT_EQ(second->transform().Parent(), root);
    // The direction (1, 0, 0) times the factory's force of 10. No frame has run, so the speed is
    // set at once.
    EXPECT_EQ(first->GetComponent<Rigidbody>()->Velocity(), Vector3(10, 0, 0));
    EXPECT_EQ(first->Id(), "stone");
}

TEST_F(DroppedItemTest, ASecondPushRestartsTheThrowAndThePickUpLayerComesAfterItsDelay) {
    DroppedItem* item = factory->Create("stone", "cube", "block/stone", Vector3(0, 0, 0));
    EXPECT_EQ(item->gameObject().Layer(), GameLayers::DroppedItems);
    Seconds(0.5f);
    // The zero direction gives the item no speed; the push matters here only because it restarts
    // the timer.
    item->Push(Vector3(0, 0, 0), 10);
    // Now 1.1 s have passed since creation but only 0.6 s since the second push. The pick-up layer
    // has already come, while the throw is still running.
    Seconds(0.6f);
    EXPECT_FALSE(item->IsThrown()) << "the first push's timer no longer counts";
    EXPECT_EQ(item->gameObject().Layer(), GameLayers::PickUp);
    // 1.1 s after the second push the throw is over, so its length lies between 0.6 and 1.1 s.
    Seconds(0.5f);
    EXPECT_TRUE(item->IsThrown());
}

}  // namespace
}  // namespace vg
