// The item catalogue is read once for the run and every scene draws from that one copy.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/items/ItemsList.h"
#include "game/items/ItemsLoader.h"
#include "scenes/GameSession.h"
#include "scenes/parts/GameItems.h"
#include "scenes/parts/SceneBlocks.h"

namespace vg {
namespace {

// Loads three scenes in turn through one GameSession and compares the addresses of the item lists
// their SceneItems return, so a scene with its own copy would fail even if the contents matched.
// The catalogue has to be unloaded before the first scene and loaded after the last.
TEST(GameItemsTest, EveryScenesItemsAreTheRunsOneCatalogue) {
    {
        Engine engine;
        GameSession game(engine);
        scenes::GameItems& items = game.Items();
        EXPECT_FALSE(items.Loaded());

        const ItemsList* seen[3] = {};
        const char* order[3] = {"Obby", "Sandbox", "OnlyUp"};
        for (int i = 0; i < 3; ++i) {
            engine.Scenes().LoadScene(order[i]);
            engine.RunFrames(2);
            auto* sceneItems = engine.GetScene().FindObjectOfType<scenes::SceneItems>();
            ASSERT_NE(sceneItems, nullptr) << order[i];
            seen[i] = &sceneItems->Items();
        }
        EXPECT_TRUE(items.Loaded());
        // The first scene's list is tied to the session's catalogue here, and the other two are
        // tied to the first.
        EXPECT_EQ(seen[0], &items.Catalogue().itemsList);
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(seen[2], seen[0]);
    }
}

}  // namespace
}  // namespace vg
