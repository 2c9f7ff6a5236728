// Fights in the Sandbox: the player's sword and crossbow against the standing targets, the kill
// counter and notices, and the screen tint, driven by scripted mouse, keys and touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Ray.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/ApplyDamageEffectView.h"
#include "game/combat/views/KillBarView.h"
#include "game/combat/views/KillsCountView.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Gun.h"
#include "game/combat/weapons/Sword.h"
#include "game/combat/weapons/WeaponTemplates.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotView.h"
#include "game/sandbox/SandboxRoot.h"
#include "scenes/GameServices.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/StandingTargets.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Plays fights in the loaded Sandbox scene one frame at a time and checks what they do to health,
// bolts, buttons and views. A test first calls Build, which loads the scene for mouse or touch and
// fills the pointers the helpers read. It then moves the player and targets into place, takes a
// weapon from the hotbar where it needs one, and attacks. Input takes effect when a frame runs, so
// the order is to set it, run frames for timers and physics, and then read the result.
constexpr int SwordSlot = 7, CrossbowSlot = 8, BoltSlot = 9;
// Bolts in the hotbar when the scene loads; a shot is checked as this number less one.
constexpr int StartBolts = 32;
// A clear spot on the range: the wall ahead, nothing in between once the targets are moved.
constexpr Vector3 RangeSpot{-6, 1 + scenes::PlayerHeight * 0.5f, -3.5f};
// Characters are moved by their middle, so half their height is added to the floor's top at y 1.
constexpr float StandingY = 1 + scenes::PlayerHeight * 0.5f;

class SandboxCombatTest : public ::testing::Test {
protected:
    // Must come first in a test: until it has run, the scene is not loaded and the pointers below
    // are null.
    void Build(bool touch) {
        play.Load(touch, 2);
        Scene& scene = engine.GetScene();
        inventory = scene.FindObjectOfType<SandboxRoot>()->GetInventory();
        view = scene.FindObjectOfType<InventoryView>();
        hand = scene.FindObjectOfType<Hand>();
        player = scenes::FindPlayerParts(*scene.Find("PlayerRig")).combat;
        // The order found here is the index used by the tests: targets[0] is later expected to
        // appear in the kill notice as "Target 1".
        for (auto* target : scene.FindObjectsOfType<scenes::StandingTarget>())
            targets.push_back(target->Character());
        ASSERT_TRUE(inventory && view && hand && player);
        ASSERT_EQ(targets.size(), 3u);
        // The pointer rests mid-screen, away from every button.
        In().MoveMouseTo(Vector2(static_cast<float>(engine.Context().screen->Width()) * 0.5f,
                                 static_cast<float>(engine.Context().screen->Height()) * 0.5f));
    }

    Input& In() { return *engine.Context().input; }
    // Down and up get a frame apiece, so the game sees a press and then a release; set back to
    // back, no frame would run with the key down.
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }
    void Click() {
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }
    Vector2 Centre(GameObject& widget) { return widget.GetComponent<RectTransform>()->ScreenRect().Center(); }
    // The finger id must be the same in both calls for the release to end this touch. The frames
    // after it let the buttons and the hand react before the caller checks them.
    void Tap(Vector2 at) {
        In().TouchBegan(5, at);
        engine.RunFrame();
        In().TouchEnded(5, at);
        engine.RunFrames(2);
    }
    ButtonTrackingArea* TouchButton(const std::string& name) {
        // The true takes in inactive buttons too, which is needed because Attack and Zoom are
        // hidden until a fitting weapon is in hand.
        for (auto* b : engine.GetScene().FindObjectsOfType<ButtonTrackingArea>(true))
            if (b->gameObject().Name() == name)
                return b;
        // ASSERT macros need a function that returns void, so a missing button is recorded as a
        // failure here and callers check for null.
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // Puts the player on the range, looking level along it, and lets the camera catch up.
    void StandOnRange() {
        player->Move(RangeSpot);
        auto* camera = engine.GetScene().FindObjectOfType<CameraMovement>();
        // Keeps the heading and zeroes the other angles, so the aim is level whatever way the
        // camera tilted before.
        camera->ChangeTargetRotation(Vector3(0, camera->TargetRotation().y, 0));
        engine.RunFrames(30);
    }
    void ParkTargetsAway() {
        // Far behind the range, three units apart so that they do not stand in one another: x is
        // 20, 23 and 26 for the three targets.
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i]->Move(Vector3(20 + 3.0f * static_cast<float>(i), StandingY, -30));
        engine.RunFrames(2);
    }
    // Brings the first target up to the blade before each swing; the swings it took.
    int SwingUntilTheFirstTargetFalls(Sword& sword, const std::function<void()>& swing) {
        int swings = 0;
        // The limit ends the loop if the swings do no harm, so callers must still check that the
        // target fell.
        while (targets[0]->Alive() && swings < 10) {
            // Waits out the sword's cool-down and lets the target land from the last blow's push.
            engine.RunFrames(60);
            // Read anew each round, since the blade moves with the hand. Just its x and z are
            // used; the target keeps standing height.
            Vector3 blade = sword.transform().Position();
            targets[0]->Move(Vector3(blade.x, StandingY, blade.z) + player->transform().Forward() * 0.7f);
            engine.RunFrames(2);
            // Passed in by the caller, so the same loop serves a mouse click and a tap on the
            // Attack button.
            swing();
            ++swings;
        }
        return swings;
    }
    // In the order of targets, so one comparison shows both who was hurt and who was spared.
    std::vector<int> Health() const {
        std::vector<int> out;
        for (auto* t : targets)
            out.push_back(t->CurrentHealth());
        return out;
    }
    // Counts bolts stuck in a wall as well as those in flight, until the scene removes them.
    std::vector<Bullet*> Bolts() { return engine.GetScene().FindObjectsOfType<Bullet>(); }
    int BoltsLeft() const {
        // The id is checked because the slot may be empty or hold something else once the bolts
        // run out; that counts as 0.
        return inventory->ItemIdBy(BoltSlot) == "bolt" ? inventory->ItemsCountBy(BoltSlot) : 0;
    }
    // The crossbow in hand, held up to aim for a few frames.
    Gun* AimCrossbow() {
        // The keys count from 1 and the slots from 0, so key 9 takes slot 8, the crossbow.
        Press(KeyCode::Alpha9);
        // Still held down on return, so the shot that follows is an aimed one. A test that wants
        // the zoom to end must release it.
        In().SetMouseButton(Input::MouseRight, true);
        engine.RunFrames(20);
        // Null if the hand is empty or holds something that is not a gun.
        return hand->ItemInstance() ? hand->ItemInstance()->GetComponent<Gun>() : nullptr;
    }

    // Members are built in this order and destroyed in reverse: the store must outlive play, which
    // is built on it, and the references below need play to exist.
    SettingsStoreMemory store;
    // Later puts off loading the scene, so that each test can choose mouse or touch in Build.
    test::SandboxPlay play{store, test::SandboxPlay::Later};
    Engine& engine = play.engine;
    GameServices& services = play.session.Services();
    // Found in the scene by Build and not owned by the fixture.
    Inventory* inventory = nullptr;
    InventoryView* view = nullptr;
    Hand* hand = nullptr;
    CombatCharacter* player = nullptr;
    std::vector<CombatCharacter*> targets;
};

TEST_F(SandboxCombatTest, ASwordSwingHurtsEveryTargetInItsSphereAndNotAgainWhileCoolingDown) {
    Build(false);
    StandOnRange();
    Press(KeyCode::Alpha8);
    ASSERT_EQ(hand->CurrentItem().Id(), "sword_stone");
    Sword* sword = hand->ItemInstance()->GetComponent<Sword>();
    ASSERT_NE(sword, nullptr);
    // A new sword waits one cool-down before its first swing.
    EXPECT_FALSE(sword->CanAttack());
    // Long enough for the first cool-down to pass: 40 frames are two thirds of a second at sixty a
    // second.
    engine.RunFrames(40);
    ASSERT_TRUE(sword->CanAttack());

    // Two targets just ahead of the blade, one a few steps further.
    Transform& body = player->transform();
    // Measured once and used for both rounds, which works because the player is given no movement
    // in between.
    Vector3 blade = sword->transform().Position();
    Vector3 ahead = body.Forward(), side = body.Right();
    Vector3 ground(blade.x, StandingY, blade.z);
    // 0.7 ahead and 0.5 aside is about 0.86 from the blade across the floor, in reach on either
    // side; the third target, at 3.0, is out of it.
    targets[0]->Move(ground + ahead * 0.7f + side * 0.5f);
    targets[1]->Move(ground + ahead * 0.7f - side * 0.5f);
    targets[2]->Move(ground + ahead * 3.0f);
    engine.RunFrames(2);

    const int hurt = scenes::TargetMaxHealth - WeaponStats::StoneSwordDamage;
    Click();
    EXPECT_EQ(Health(), (std::vector<int>{hurt, hurt, scenes::TargetMaxHealth}));
    // The player stands right beside the struck sphere and must not be hurt by its own sword.
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    EXPECT_FALSE(sword->CanAttack());
    // Clicked again at once: the swing plays, nothing is hit.
    engine.RunFrames(5);
    Click();
    EXPECT_EQ(Health(), (std::vector<int>{hurt, hurt, scenes::TargetMaxHealth}));

    // Once cooled down the targets are in reach again (they were knocked up and have landed).
    engine.RunFrames(60);
    // The first blow pushed both targets, so they are put back on the same two spots, right and
    // then left.
    for (int i = 0; i < 2; ++i)
        targets[static_cast<size_t>(i)]->Move(ground + ahead * 0.7f + side * (i == 0 ? 0.5f : -0.5f));
    engine.RunFrames(2);
    Click();
    // Two blows in all: the click made during the cool-down must not have added a third.
    EXPECT_EQ(Health()[0], hurt - WeaponStats::StoneSwordDamage);
    EXPECT_EQ(Health()[1], hurt - WeaponStats::StoneSwordDamage);
}

TEST_F(SandboxCombatTest, ATargetsHealthBarUnderThePointerDoesNotTakeTheClick) {
    Build(false);
    // World-space canvases take clicks along the main camera's rays, which the session gives.
    StandOnRange();
    Camera* camera = engine.GetScene().FindObjectOfType<Camera>();
    Transform* bar = targets[1]->transform().Find("HealthBar");
    ASSERT_NE(bar, nullptr);
    Vector3 onScreen = camera->WorldToScreenPoint(bar->Position());
    // A point behind the camera also projects to some x and y, so depth is checked before they are
    // used for the pointer.
    ASSERT_GT(onScreen.z, 0);
    In().MoveMouseTo(Vector2(onScreen.x, onScreen.y));
    // The event system needs a frame to take in the new pointer position before it is asked what
    // lies under it.
    engine.RunFrame();
    EXPECT_FALSE(EventSystemExtensions::MouseOverUI(*engine.Context().eventSystem));
}

TEST_F(SandboxCombatTest, ACrossbowBoltTakesOneBoltFallsInAnArcAndSticksInTheWall) {
    Build(false);
    // The bolt must meet nothing but the wall, or it would hurt a target instead of sticking.
    ParkTargetsAway();
    StandOnRange();
    Gun* gun = AimCrossbow();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(BoltsLeft(), StartBolts);
    Click();
    EXPECT_EQ(BoltsLeft(), StartBolts - 1);
    // The hotbar panel shows the new count.
    ASSERT_EQ(Bolts().size(), 1u);
    Bullet* bolt = Bolts()[0];

    std::vector<Vector3> path{bolt->transform().Position()};
    // One point per physics step: frames without a step leave the bolt where it was.
    for (int frame = 0; frame < 120 && !bolt->Stuck(); ++frame) {
        engine.RunFrame();
        // Comparing exactly is enough here, as a falling bolt changes height with every step.
        if (bolt->transform().Position().y != path.back().y)
            path.push_back(bolt->transform().Position());
    }
    ASSERT_TRUE(bolt->Stuck());
    // With too few points the loop below would compare next to nothing and pass without showing an
    // arc.
    ASSERT_GT(path.size(), 10u);
    // Falling ever faster: each frame's drop is at least the one before.
    for (size_t i = 2; i + 1 < path.size(); ++i)
        EXPECT_LE(path[i].y - path[i - 1].y, path[i - 1].y - path[i - 2].y + 1e-4f) << i;
    EXPECT_LT(path.back().y, path.front().y);
    // It sits in the range's wall, and stays there.
    std::array<Collider*, 1> found{};
    // The bolt's position lies behind its point, so the probe is moved forward to where the wall
    // should be. The mask limits it to blocks, so a character there would not count.
    Vector3 tip = path.back() + bolt->transform().Forward() * 0.15f;
    EXPECT_EQ(engine.Context().physics->OverlapSphere(tip, 0.05f, found, LayerMask::Of(GameLayers::Blocks)),
              1);
    EXPECT_NEAR(path.back().z, 5, 0.2f);
    Vector3 stuckAt = path.back();
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(bolt->transform().Position().y, stuckAt.y);
    EXPECT_EQ(Health(), (std::vector<int>(3, scenes::TargetMaxHealth)));
    // Bolts do not lie about for ever.
    engine.RunFrames(5 * 60);
    EXPECT_TRUE(Bolts().empty());
}

TEST_F(SandboxCombatTest, ABoltHurtsOnlyTheFirstTargetOnItsLine) {
    Build(false);
    ParkTargetsAway();
    StandOnRange();
    Gun* gun = AimCrossbow();
    ASSERT_NE(gun, nullptr);
    // Read after aiming, because the muzzle moves as the crossbow is raised.
    Transform* spawn = gun->BulletSpawnPoint();
    Vector3 from = spawn->Position(), along = spawn->Forward();
    auto onLine = [&](float distance) {
        // Follows the aim across the floor and sets standing height, so the target's body rather
        // than its feet or head crosses the line.
        Vector3 at = from + along * distance;
        return Vector3(at.x, StandingY, at.z);
    };
    // Both fit before the wall: from about z -3.5, distance 6 reaches about 2.5, and the wall is
    // near 5.
    targets[0]->Move(onLine(4));
    targets[1]->Move(onLine(6));
    engine.RunFrames(2);
    Click();
    engine.RunFrames(30);
    EXPECT_EQ(Health(), (std::vector<int>{scenes::TargetMaxHealth - WeaponStats::BoltDamage,
                                          scenes::TargetMaxHealth, scenes::TargetMaxHealth}));
    // A bolt that hits a character is gone at once, unlike one that sticks in a wall.
    EXPECT_TRUE(Bolts().empty());
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
}

TEST_F(SandboxCombatTest, WithNoBoltsLeftNothingIsFiredAndTheTouchClickIsUsedUp) {
    Build(true);
    inventory->Remove(InventoryItem("bolt"), StartBolts);
    // The stock was changed directly and not through play, so the hotbar is drawn again to match.
    inventory->Visualize(*view);
    ParkTargetsAway();
    StandOnRange();
    ButtonTrackingArea* attack = TouchButton("Attack");
    ButtonTrackingArea* zoom = TouchButton("Zoom");
    ASSERT_TRUE(attack && zoom);
    // Buttons follow the weapon in hand: none with a block, only attack with a sword, both with the crossbow.
    engine.RunFrame();
    EXPECT_FALSE(attack->gameObject().ActiveSelf());
    EXPECT_FALSE(zoom->gameObject().ActiveSelf());
    Tap(Centre(view->SlotViewAt(SwordSlot)->gameObject()));
    EXPECT_TRUE(attack->gameObject().ActiveSelf());
    EXPECT_FALSE(zoom->gameObject().ActiveSelf());
    Tap(Centre(view->SlotViewAt(CrossbowSlot)->gameObject()));
    ASSERT_EQ(hand->CurrentItem().Id(), "crossbow");
    EXPECT_TRUE(attack->gameObject().ActiveSelf());
    EXPECT_TRUE(zoom->gameObject().ActiveSelf());

    Tap(Centre(attack->gameObject()));
    EXPECT_TRUE(Bolts().empty());
    // The tap must be consumed though no bolt flew; a click left pending could still be acted on
    // in a later frame.
    EXPECT_FALSE(attack->Clicked());
    EXPECT_EQ(BoltsLeft(), 0);
}

TEST_F(SandboxCombatTest, OnTouchTheAttackButtonShootsAndTheZoomButtonAims) {
    Build(true);
    ParkTargetsAway();
    StandOnRange();
    Tap(Centre(view->SlotViewAt(CrossbowSlot)->gameObject()));
    ButtonTrackingArea* attack = TouchButton("Attack");
    ButtonTrackingArea* zoom = TouchButton("Zoom");
    ASSERT_TRUE(attack && zoom);
    Camera* camera = engine.GetScene().FindObjectOfType<Camera>();
    // Taken before any aiming, so the checks compare with the camera's own resting angle.
    float wide = camera->FieldOfView();
    // The zoom button toggles: a tap aims, the next lets go.
    Tap(Centre(zoom->gameObject()));
    engine.RunFrames(30);
    EXPECT_NEAR(camera->FieldOfView(), wide - 15, 0.5f);
    // Zoom is still on from the earlier tap, so this shot is fired while aiming, with no finger
    // held on Zoom.
    Tap(Centre(attack->gameObject()));
    EXPECT_EQ(Bolts().size(), 1u);
    EXPECT_EQ(BoltsLeft(), StartBolts - 1);
    Tap(Centre(zoom->gameObject()));
    engine.RunFrames(30);
    EXPECT_NEAR(camera->FieldOfView(), wide, 0.5f);
}

TEST_F(SandboxCombatTest, TheRightButtonZoomsOnlyWithTheCrossbowInHand) {
    Build(false);
    Camera* camera = engine.GetScene().FindObjectOfType<Camera>();
    float wide = camera->FieldOfView();
    Press(KeyCode::Alpha8);
    In().SetMouseButton(Input::MouseRight, true);
    engine.RunFrames(30);
    // A tight tolerance, since the view must not move at all; the zoomed checks allow half a
    // degree for easing.
    EXPECT_NEAR(camera->FieldOfView(), wide, 0.01f);
    // Released first, so that AimCrossbow makes a fresh press of the button with the crossbow in
    // hand.
    In().SetMouseButton(Input::MouseRight, false);
    AimCrossbow();
    engine.RunFrames(10);
    EXPECT_NEAR(camera->FieldOfView(), wide - 15, 0.5f);
    In().SetMouseButton(Input::MouseRight, false);
    engine.RunFrames(30);
    EXPECT_NEAR(camera->FieldOfView(), wide, 0.5f);
}

TEST_F(SandboxCombatTest, KillingATargetCountsItShowsANoticeAndTheTargetStandsUpAgain) {
    Build(false);
    StandOnRange();
    Press(KeyCode::Alpha8);
    Sword* sword = hand->ItemInstance()->GetComponent<Sword>();
    // The other two are sent out of reach, so the counter and the notice can come from the first
    // target alone.
    targets[1]->Move(Vector3(20, StandingY, -30));
    targets[2]->Move(Vector3(24, StandingY, -30));
    auto* kills = engine.GetScene().FindObjectOfType<KillsCountView>();
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->Kills(), 0);

    const int swings = SwingUntilTheFirstTargetFalls(*sword, [&] { Click(); });
    ASSERT_FALSE(targets[0]->Alive());
    // Health divided by damage, rounded up. With 100 health and 30 damage, for instance, it would
    // be 129 / 30 = 4 swings, the last one taking less than a full blow.
    EXPECT_EQ(swings,
              (scenes::TargetMaxHealth + WeaponStats::StoneSwordDamage - 1) / WeaponStats::StoneSwordDamage);
    engine.RunFrame();
    EXPECT_EQ(kills->Kills(), 1);
    Transform* count = kills->transform().Find("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->gameObject().GetComponent<Text>()->GetText(), "1");
    auto notices = engine.GetScene().FindObjectsOfType<KillBarView>();
    ASSERT_EQ(notices.size(), 1u);
    // All the labels are gathered, so the check does not depend on which of them holds the killer
    // and which the fallen.
    std::vector<std::string> texts;
    for (Text* t : notices[0]->gameObject().GetComponentsInChildren<Text>())
        texts.push_back(t->GetText());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Target 1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Player"), texts.end());

    // Back on its feet at its place, whole; the notice fades and goes.
    engine.RunFrames(static_cast<int>(scenes::TargetRespawnDelay * 60) + 5);
    EXPECT_TRUE(targets[0]->Alive());
    EXPECT_EQ(targets[0]->CurrentHealth(), scenes::TargetMaxHealth);
    // Standing up again must neither add to the count nor clear it.
    EXPECT_EQ(kills->Kills(), 1);
    engine.RunFrames(120);
    EXPECT_TRUE(engine.GetScene().FindObjectsOfType<KillBarView>().empty());
}

TEST_F(SandboxCombatTest, OnTouchAKillNoticeKeepsClearOfTheDropButtonUnderTheCounter) {
    Build(true);
    StandOnRange();
    Tap(Centre(view->SlotViewAt(SwordSlot)->gameObject()));
    // An empty hand gives null here, so it fails at the check below instead of crashing.
    Sword* sword = hand->ItemInstance() ? hand->ItemInstance()->GetComponent<Sword>() : nullptr;
    ButtonTrackingArea* attack = TouchButton("Attack");
    ButtonTrackingArea* drop = TouchButton("Drop");
    ASSERT_TRUE(sword && attack && drop);
    targets[1]->Move(Vector3(20, StandingY, -30));
    targets[2]->Move(Vector3(24, StandingY, -30));
    SwingUntilTheFirstTargetFalls(*sword, [&] { Tap(Centre(attack->gameObject())); });
    ASSERT_FALSE(targets[0]->Alive());
    engine.RunFrame();
    auto notices = engine.GetScene().FindObjectsOfType<KillBarView>();
    ASSERT_EQ(notices.size(), 1u);
    const Rect notice = notices[0]->GetComponent<RectTransform>()->ScreenRect();
    const Rect button = drop->GetComponent<RectTransform>()->ScreenRect();
    // Clear when the notice ends left of the button or lies wholly above or below it; touching
    // edges are allowed. A notice ending at x 900 clears a button that starts at 910.
    EXPECT_TRUE(notice.max.x <= button.min.x || notice.min.y >= button.max.y || notice.max.y <= button.min.y)
        << "notice " << notice.min.x << "," << notice.min.y << " to " << notice.max.x << "," << notice.max.y
        << " over Drop " << button.min.x << "," << button.min.y << " to " << button.max.x << ","
        << button.max.y;
}

TEST_F(SandboxCombatTest, TheScreenTintFollowsThePlayersHealthAndClearsAfterTheRespawn) {
    Build(false);
    auto* tint = engine.GetScene().FindObjectOfType<ApplyDamageEffectView>();
    ASSERT_NE(tint, nullptr);
    Image* image = tint->gameObject().GetComponent<Image>();
    engine.RunFrame();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    // The damage of one hit, and the tint expected after all hits so far.
    struct Case {
        int damage;
        float alpha;
    };
    // The order matters because the damage adds up: 30 lost gives 0.3, then 50 gives 0.5, and the
    // last hit brings it to 110, past the player's 100, where the tint stops at 1.
    for (Case c : {Case{30, 0.3f}, Case{20, 0.5f}, Case{60, 1.0f}}) {
        player->Hit(c.damage, Vector3(0, 0, 0));
        engine.RunFrame();
        EXPECT_NEAR(image->GetColor().a, c.alpha, 1e-4f) << c.damage;
    }
    EXPECT_FALSE(player->Alive());
    // Long enough for the player's own respawn, which must bring the tint back to nothing.
    engine.RunFrames(70);
    EXPECT_TRUE(player->Alive());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
}

}  // namespace
}  // namespace vg
