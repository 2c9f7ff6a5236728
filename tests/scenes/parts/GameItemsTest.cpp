// The item catalogue is read once for the run and every scene draws from that one copy.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/items/ItemsList.h"
#include "game/items/ItemsLoader.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/parts/GameItems.h"
#include "scenes/parts/SceneBlocks.h"
#include "tests/support/TestGameServices.h"

namespace vg {
namespace {

TEST(GameItemsTest, EveryScenesItemsAreTheRunsOneCatalogue) {
    SettingsStoreMemory store;
    SaveFacade::UseStore(&store);
    {
        scenes::GameItems items;
        Engine engine;
        TestGameServices game(engine);
        game.services.items = &items;
        scenes::RegisterAll(game.services);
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
        EXPECT_EQ(seen[0], &items.Catalogue().itemsList);
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(seen[2], seen[0]);
        engine.GetScene().Clear();
    }
    SaveFacade::UseStore(nullptr);
}

}  // namespace
}  // namespace vg
