// The player walks, by scripted touches on the stick, into a trap and then a death zone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/DeathView.h"
#include "scenes/GameServices.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/scenes/CombatYard.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

constexpr int StickFinger = 0;
constexpr float Frame = 1.0f / 60.0f;

class CombatYardTest : public ::testing::Test {
protected:
    CombatYardTest() {
        services.engine = &engine;
        services.playerTemplate = scenes::MakePlayerTemplate();
        services.controls = ControlScheme::Touch;
        engine.Scenes().Register("Yard", [this](Scene& scene) { test::BuildCombatYard(scene, services); });
        engine.Scenes().LoadScene("Yard");
        engine.RunFrames(2);
        player = engine.GetScene().FindObjectOfType<CombatCharacter>();
        // The stick's resting disc, as the layout places it.
        Rect base = engine.GetScene().Find("Base")->GetComponent<RectTransform>()->ScreenRect();
        StickCentre = base.Center();
        StickRadius = base.Size().x * 0.5f;
    }

    Input& In() { return engine.GetInput(); }
    Vector3 Body() const { return player->Root()->transform().Position(); }
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / Frame))); }
    // Runs frames until done() holds; answers the seconds it took, or a negative number after limit.
    float Until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t <= limit; t += Frame) {
            if (done())
                return t;
            engine.RunFrame();
        }
        return -1;
    }
    void HoldStickForward() {
        In().TouchBegan(StickFinger, StickCentre);
        engine.RunFrame();
        In().TouchMoved(StickFinger, StickCentre + Vector2(0, StickRadius * 0.5f));
        engine.RunFrame();
        In().TouchMoved(StickFinger, StickCentre + Vector2(0, StickRadius));
    }
    void ReleaseStick() { In().TouchEnded(StickFinger, StickCentre + Vector2(0, StickRadius)); }

    SettingsStoreMemory store;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    GameServices services;
    CombatCharacter* player = nullptr;
    Vector2 StickCentre;
    float StickRadius = 0;
};

TEST_F(CombatYardTest, ATrapHurtsEverySecondAndADeathZoneKillsUntilTheRespawnASecondLater) {
    ASSERT_NE(player, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(player->CurrentHealth(), scenes::PlayerMaxHealth);

    // Walk in and stop inside the trap: it has been idle, so the first hit comes on entry.
    HoldStickForward();
    ASSERT_GE(Until([&] { return player->CurrentHealth() < scenes::PlayerMaxHealth; }, 3), 0);
    ReleaseStick();
    EXPECT_GT(Body().z, test::CombatYard::TrapNear - 0.5f);
    EXPECT_EQ(player->CurrentHealth(), 90);
    struct Sample {
        float after;  // seconds since the first hit
        int health;
    };
    float elapsed = 0;
    for (Sample s : {Sample{0.9f, 90}, Sample{1.1f, 80}, Sample{1.9f, 80}, Sample{2.1f, 70}}) {
        Seconds(s.after - elapsed);
        elapsed = s.after;
        EXPECT_EQ(player->CurrentHealth(), s.health) << "after " << s.after << " s";
        EXPECT_LT(Body().z, test::CombatYard::TrapFar);
    }

    // On out of the trap and into the death zone: dead at once, the body gone, its model left there.
    HoldStickForward();
    ASSERT_GE(Until([&] { return !player->Alive(); }, 4), 0);
    ReleaseStick();
    Vector3 diedAt = Body();
    EXPECT_GT(diedAt.z, test::CombatYard::DeathNear - 0.5f);
    EXPECT_FALSE(player->Root()->ActiveInHierarchy());
    auto* deathView = engine.GetScene().FindObjectOfType<DeathView>();
    ASSERT_NE(deathView, nullptr);
    ASSERT_NE(deathView->Instance(), nullptr);
    EXPECT_NEAR(deathView->Instance()->transform().Position().z, diedAt.z, 0.1f);

    // Back at the spawn with full health one second later.
    Seconds(0.9f);
    EXPECT_FALSE(player->Alive());
    Seconds(0.2f);
    ASSERT_TRUE(player->Alive());
    EXPECT_EQ(player->CurrentHealth(), scenes::PlayerMaxHealth);
    EXPECT_NEAR(Body().x, test::CombatYard::Spawn.x, 0.05f);
    EXPECT_NEAR(Body().z, test::CombatYard::Spawn.z, 0.05f);
    EXPECT_EQ(deathView->Instance(), nullptr);
    // It stands and walks again.
    Seconds(0.5f);
    HoldStickForward();
    Seconds(0.3f);
    ReleaseStick();
    EXPECT_GT(Body().z, test::CombatYard::Spawn.z + 0.5f);
}

}  // namespace
}  // namespace vg
