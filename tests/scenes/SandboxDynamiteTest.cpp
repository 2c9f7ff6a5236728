// Dynamite in the Sandbox: the player walks up to a row of five, presses the light button with the
// mouse, and the explosion carries down the row.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/dynamite/Dynamite.h"
#include "game/blocks/dynamite/DynamiteExplosion.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/frame/composition/GameLayers.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemsList.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

class SandboxDynamiteTest : public ::testing::Test {
protected:
    Scene& GetScene() { return play.GetScene(); }
    BlocksCommunication& Blocks() { return play.Blocks(); }
    void PlaceBlock(const std::string& id, Vector3Int cell) { play.PlaceBlock(id, cell); }

    // A box that can be hurt and pushed, standing on the floor with its feet at `feet`.
    CombatCharacter* AddCharacter(const std::string& name, Vector3 feet) {
        GameObject* go = GetScene().CreateGameObject(name);
        go->SetLayer(GameLayers::Characters);
        go->transform().SetPosition(feet + Vector3(0, 0.9f, 0));
        auto* body = go->AddComponent<Rigidbody>();
        body->SetFreezeRotation(true);
        go->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 1.8f, 0.6f));
        auto* character = go->AddComponent<CombatCharacter>();
        CombatCharacter::Parts parts;
        parts.maxHealth = 1000;
        parts.rigidbody = body;
        parts.root = go;
        character->Setup(std::move(parts));
        return character;
    }

    SettingsStoreMemory store;
    test::SandboxPlay play{store};
    Engine& engine = play.engine;
};

TEST_F(SandboxDynamiteTest, OneLitDynamiteSetsOffTheRowAndHurtsWhatIsInItsRadius) {
    // The player stands where the scene puts it; the row runs away from it along the floor.
    const std::vector<Vector3Int> row = {{-4, 1, -8}, {-5, 1, -8}, {-6, 1, -8}, {-7, 1, -8}, {-8, 1, -8}};
    for (Vector3Int cell : row)
        PlaceBlock("dynamite", cell);
    PlaceBlock("obsidian", {-6, 1, -10});
    CombatCharacter* near = AddCharacter("Near", {-6.5f, 1, -6.5f});
    CombatCharacter* far = AddCharacter("Far", {-16.5f, 1, -7.5f});
    engine.RunFrames(5);

    // The light button of each dynamite, in row order; shown only next to the player.
    std::vector<Button*> lights;
    for (Vector3Int cell : row)
        for (Button* b : GetScene().FindObjectsOfType<Button>(true))
            if (b->gameObject().Name() == "Light" &&
                Vector3Int::FloorToInt(
                    b->gameObject().GetComponentInParent<Dynamite>()->transform().Position()) == cell)
                lights.push_back(b);
    ASSERT_EQ(lights.size(), row.size());
    EXPECT_TRUE(lights[0]->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(lights[4]->gameObject().ActiveInHierarchy()) << "out of the player's reach";
    std::vector<Button*> shown = {lights[0]};
    Camera* camera = Camera::Main(GetScene());
    Vector3 onScreen = camera->WorldToScreenPoint(shown[0]->transform().Position());
    ASSERT_GT(onScreen.z, 0);
    play.ClickAt({onScreen.x, onScreen.y});
    Dynamite* lit = shown[0]->gameObject().GetComponentInParent<Dynamite>();
    ASSERT_NE(lit, nullptr);
    ASSERT_TRUE(lit->Active()) << "the click lit the fuse";
    EXPECT_FALSE(shown[0]->Interactable());

    // The fuse runs three seconds; then the explosions follow one a frame.
    float topSpeed = 0;
    int explosions = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        engine.RunFrame();
        topSpeed = std::max(topSpeed, near->GetComponent<Rigidbody>()->Velocity().y);
        explosions =
            std::max(explosions, static_cast<int>(GetScene().FindObjectsOfType<DynamiteExplosion>().size()));
    }
    for (Vector3Int cell : row)
        EXPECT_FALSE(Blocks().Grid().HasBlockIn(cell)) << "dynamite at " << cell << " went off";
    EXPECT_GE(explosions, 5) << "each explosion shows its effect";
    auto obsidian = Blocks().Grid().BlockBy({-6, 1, -10});
    ASSERT_NE(obsidian, nullptr);
    EXPECT_LT(obsidian->CurrentHealth(), obsidian->MaxHealth()) << "a strong block in the radius is damaged";
    EXPECT_FALSE(Blocks().Grid().HasBlockIn({-6, 0, -8})) << "the floor under the row is blown away";
    EXPECT_TRUE(Blocks().Grid().HasBlockIn({-20, 0, -8})) << "the floor out of reach stays";
    EXPECT_LT(near->CurrentHealth(), near->MaxHealth());
    EXPECT_GT(topSpeed, 3) << "pushed straight up";
    EXPECT_EQ(far->CurrentHealth(), far->MaxHealth());
}

}  // namespace
}  // namespace vg
