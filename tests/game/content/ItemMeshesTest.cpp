/*
 * Builds the item meshes by name and checks their shape, their size and their registration as
 * render content.
 */
#include "game/content/ItemMeshes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/RenderContent.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"
#include "game/content/GameRenderContent.h"
#include "tests/support/MeshChecks.h"

namespace vg {
namespace {

TEST(ItemMeshesTest, EveryItemMeshIsWellFormedAndWoundOutwards) {
    for (const std::string& name : ItemMeshes::Names())
        test::ExpectWellFormedAndWoundOutwards(ItemMeshes::Build(name), name);
    // An unknown name throws instead of yielding an empty mesh.
    EXPECT_THROW(ItemMeshes::Build("teapot"), std::invalid_argument);
}

TEST(ItemMeshesTest, TheBedSpansTwoCellsOnTheFloorOfItsCell) {
    test::MeshExtent e = test::MeshBounds(ItemMeshes::Build("bed"));
    EXPECT_NEAR(e.max.z - e.min.z, 2.0f, 1e-4f);
    EXPECT_NEAR(e.max.x - e.min.x, 1.0f, 1e-4f);
    // The cell is centred on the origin, so its floor lies at -0.5.
    EXPECT_NEAR(e.min.y, -0.5f, 1e-4f);
    EXPECT_LT(e.max.y, 0.2f);
}

TEST(ItemMeshesTest, EveryMeshTheCatalogueNamesIsRegistered) {
    RenderContent content;
    GameRenderContent::Register(content);
    nlohmann::json items = LoadJsonFile(AssetPath("items.json"));
    for (const auto& item : items.at("items")) {
        // An item's own mesh comes first, then its block template. An item with neither gives an
        // empty string and is skipped.
        std::string mesh = item.value("mesh", item.value("blockTemplate", ""));
        if (!mesh.empty()) {
            EXPECT_NE(content.meshes.Find(mesh), nullptr) << item.at("id");
        }
    }
    // The plain cube has to be registered whether or not an item names it.
    EXPECT_NE(content.meshes.Find("cube"), nullptr);
}

}  // namespace
}  // namespace vg
