// Swords, guns and bullets in a real scene, and the BedWars router's kill counting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/CombatInputRouter.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/views/ICombatAnimation.h"
#include "game/combat/views/KillsCountView.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Gun.h"
#include "game/combat/weapons/IMagazine.h"
#include "game/combat/weapons/Sword.h"
#include "game/combat/weapons/WeaponTemplates.h"
#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/LookOnlyInput.h"
#include "game/frame/audio/ISoundSource.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/items/ItemKinds.h"

namespace vg {
namespace {

constexpr float Height = 1.8f;

// Remove does not guard against an empty magazine, so a gun has to ask Has first or the count goes
// negative.
struct CountedMagazine final : IMagazine {
    bool Has() const override { return count > 0; }
    void Remove() override { --count; }
    int count = 0;
};

class WeaponsTest : public ::testing::Test {
protected:
    WeaponsTest() {
        // The box is 1 thick around y -0.5, which puts the walking surface at y 0.
        GameObject* floor = scene.CreateGameObject("Floor");
        floor->SetLayer(GameLayers::Blocks);
        floor->transform().SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));
    }

    // A character standing with its feet at feet; its collider and the character share the body.
    CombatCharacter* Character(Vector3 feet, int maxHealth = 100) {
        GameObject* body = scene.CreateGameObject("Body");
        body->SetLayer(GameLayers::Characters);
        body->transform().SetPosition(feet + Vector3(0, Height * 0.5f, 0));
        body->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, Height, 0.6f));
        auto* rigidbody = body->AddComponent<Rigidbody>();
        rigidbody->SetFreezeRotation(true);
        auto* character = body->AddComponent<CombatCharacter>();
        // Views, sound and death model stay unset, so these tests also exercise a character that
        // has none of them.
        CombatCharacter::Parts parts;
        parts.maxHealth = maxHealth;
        parts.rigidbody = rigidbody;
        parts.root = body;
        character->Setup(std::move(parts));
        return character;
    }

    Sword* MakeSword(Vector3 at, int damage) {
        GameObject* node = scene.CreateGameObject("Sword");
        node->transform().SetPosition(at);
        Sword::Settings settings;
        settings.damage = damage;
        settings.attackRadius = 1;
        settings.attackDelay = 0.5f;
        // Limits the swing to characters, so the floor never takes up a place among the hits.
        settings.attackLayers = LayerMask::Of(GameLayers::Characters);
        auto* sword = node->AddComponent<Sword>();
        sword->Setup(settings);
        return sword;
    }

    // A crossbow at at, shooting along +z.
    Gun* MakeGun(Vector3 at) {
        GameObject* node = scene.CreateGameObject("Crossbow");
        node->transform().SetPosition(at);
        auto* gun = node->AddComponent<Gun>();
        gun->Setup(WeaponStats::CrossbowLaunchSpeed, MakeBoltTemplate(), node->transform());
        return gun;
    }

    // Searches the scene anew each time, because bullets disappear once they have done their work
    // and a kept list would go stale.
    std::vector<Bullet*> Bullets() { return scene.FindObjectsOfType<Bullet>(); }

    Engine engine;
    Scene& scene = engine.GetScene();
};

TEST_F(WeaponsTest, ASwingHitsWhatIsInItsSphereButTheExcludedAndCountsTheKills) {
    struct Case {
        const char* name;
        std::vector<Vector3> feet;  // the first is the attacker
        int maxHealth;
        int hurt;
        int killed;
    };
    // A swing deals 20. With 100 health the victims are hurt to 80 and none is counted as killed,
    // while with 20 they drop to 0 and both are. The distant one stands at x 4, beyond the radius
    // of 1.
    const Case cases[] = {
        {"two beside the attacker", {{0.5f, 0, 0}, {-0.5f, 0, 0.6f}, {0, 0, -0.8f}}, 100, 2, 0},
        {"two killed", {{0.5f, 0, 0}, {-0.5f, 0, 0.6f}, {0, 0, -0.8f}}, 20, 2, 2},
        {"one out of reach", {{0.5f, 0, 0}, {-0.5f, 0, 0.6f}, {4, 0, 0}}, 100, 1, 0},
        // Seven in reach: the query reports five, one of them possibly the attacker.
        {"more than five in reach",
         {{0, 0, 0.8f},
          {0.8f, 0, 0},
          {-0.8f, 0, 0},
          {0, 0, -0.8f},
          {0.7f, 0, 0.7f},
          {-0.7f, 0, -0.7f},
          {0.7f, 0, -0.7f}},
         100,
         0,
         0},
    };
    // Characters of earlier cases stay in the scene, so the cases are centred at x -18, -6, 6 and
    // 18, out of each other's reach and still on the floor.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on its own stretch of the floor.
        Vector3 origin((static_cast<float>(&c - cases) - 1.5f) * 12, 0, 0);
        std::vector<CombatCharacter*> characters;
        for (Vector3 feet : c.feet)
            characters.push_back(Character(origin + feet, c.maxHealth));
        Sword* sword = MakeSword(origin + Vector3(0, 1, 0), 20);
        // At 60 frames a second this is about 0.67 s, longer than the sword's delay of 0.5 s.
        engine.RunFrames(40);
        ASSERT_TRUE(sword->CanAttack());
        // The attacker stands within reach of its own swing, and this list is what spares it.
        const ICombatCharacter* without[] = {characters[0]};
        int killed = sword->Attack(without);
        EXPECT_EQ(killed, c.killed);
        EXPECT_EQ(characters[0]->CurrentHealth(), c.maxHealth);
        int hurt = 0;
        for (size_t i = 1; i < characters.size(); ++i)
            hurt += characters[i]->CurrentHealth() < c.maxHealth ? 1 : 0;
        // Which five of the seven are reported is not fixed. If the attacker takes one place, just
        // four others are hurt, so the crowded case checks a range and ignores the row's hurt of
        // 0.
        if (c.feet.size() > 5)
            EXPECT_GE(hurt, 4);
        else
            EXPECT_EQ(hurt, c.hurt);
        EXPECT_LE(hurt, Sword::HitBufferSize);
        // A swing that landed starts the delay, and attacking before it has passed is an error,
        // not a silent miss.
        EXPECT_FALSE(sword->CanAttack());
        EXPECT_THROW(sword->Attack(without), InvalidOperationException);
    }
}

TEST_F(WeaponsTest, ASwingAtNothingLeavesTheSwordReady) {
    Sword* sword = MakeSword(Vector3(0, 1, 0), 20);
    engine.RunFrames(40);
    ASSERT_TRUE(sword->CanAttack());
    EXPECT_EQ(sword->Attack({}), 0);
    // Hitting nobody costs no delay, unlike the swing in the test above.
    EXPECT_TRUE(sword->CanAttack());
}

TEST_F(WeaponsTest, AGunIsInitializedOnceAndShootsOnlyWithAmmunition) {
    Gun* gun = MakeGun(Vector3(0, 1, 0));
    CountedMagazine magazine;
    EXPECT_FALSE(gun->Initialized());
    // Without a magazine there is nothing to ask for ammunition, so the gun just answers no.
    EXPECT_FALSE(gun->CanShot());
    gun->Initialize(magazine, nullptr);
    // Caught by hand to compare the exact message.
    try {
        gun->Initialize(magazine, nullptr);
        ADD_FAILURE() << "a second initialize went through";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Already initialize");
    }
    // The magazine is still empty. The refused shot must also leave no bullet behind.
    EXPECT_THROW(gun->Shot({}), InvalidOperationException);
    EXPECT_TRUE(Bullets().empty());
    magazine.count = 2;
    gun->Shot({});
    // One shot takes one round, 2 - 1 = 1, and its bullet is in the scene before any frame runs.
    EXPECT_EQ(magazine.count, 1);
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(WeaponsTest, ABulletNeverHurtsItsShooterEvenPointBlank) {
    CombatCharacter* shooter = Character(Vector3(0, 0, 0));
    CombatCharacter* target = Character(Vector3(0, 0, 1.2f));
    // The gun sits at z -0.1, inside the shooter's own box, which spans -0.3 to 0.3. The bolt
    // therefore starts within the shooter and has to pass out of it to reach the target.
    Gun* gun = MakeGun(Vector3(0, 1, -0.1f));
    CountedMagazine magazine;
    magazine.count = 1;
    // The character given here is the one the gun's bullets spare.
    gun->Initialize(magazine, shooter);
    gun->Shot({});
    engine.RunFrames(30);
    EXPECT_EQ(shooter->CurrentHealth(), 100);
    EXPECT_EQ(target->CurrentHealth(), 100 - WeaponStats::BoltDamage);
}

TEST_F(WeaponsTest, AStuckBulletStillHurtsWhoeverWalksIntoItAndReportsTheKill) {
    GameObject* wall = scene.CreateGameObject("Wall");
    wall->SetLayer(GameLayers::Blocks);
    // Centred at z 6.5 and 1 thick, so the face towards the gun is at z 6, where the bolt is
    // expected to stick.
    wall->transform().SetPosition(Vector3(0, 1.5f, 6.5f));
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(6, 3, 1));
    Gun* gun = MakeGun(Vector3(0, 1.2f, 0));
    CountedMagazine magazine;
    magazine.count = 1;
    // No shooter, so there is nobody for the bolt to spare.
    gun->Initialize(magazine, nullptr);
    int kills = 0;
    // The callback travels with the bullet and runs when it kills, possibly long after the shot.
    // It writes to a local, which must still exist by then.
    gun->Shot([&kills] { ++kills; });
    engine.RunFrames(30);
    ASSERT_EQ(Bullets().size(), 1u);
    Bullet* bullet = Bullets()[0];
    ASSERT_TRUE(bullet->Stuck());
    Vector3 stuck = bullet->transform().Position();
    EXPECT_NEAR(stuck.z, 6, 0.1f);

    // A weak character walks into the bolt from beside it.
    CombatCharacter* walker = Character(Vector3(stuck.x - 1.5f, 0, stuck.z - 0.2f), 10);
    // The box starts 1.5 to the side, its edge 1.2 from the bolt. At speed 4 that takes about 0.3
    // s, or 18 frames, well inside the limit of 60 below.
    walker->GetComponent<Rigidbody>()->SetVelocity(Vector3(4, 0, 0));
    for (int frame = 0; frame < 60 && walker->Alive(); ++frame) {
        // Sets the sideways speed again before each frame so that friction cannot stop the walk,
        // and passes the vertical speed through so that gravity keeps working.
        walker->GetComponent<Rigidbody>()->SetVelocity(
            Vector3(4, walker->GetComponent<Rigidbody>()->Velocity().y, 0));
        engine.RunFrame();
    }
    EXPECT_FALSE(walker->Alive());
    EXPECT_EQ(kills, 1);
    // One more frame lets the used bolt leave the scene.
    engine.RunFrame();
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(WeaponsTest, AnAttackHoldsTheArmLayerForItsDurationThenFadesItOutAndARestartBeginsAgain) {
    GameObject* body = scene.CreateGameObject("Body");
    auto* animator = body->AddComponent<Animator>();
    auto* combat = body->AddComponent<CombatAnimator>();
    // Holds the arm layer for 0.5 s, then fades it for 0.1 s: 30 and 6 frames.
    combat->Setup(*animator, nullptr, *body, 0.5f, 0.1f);
    const int layer = CombatAnimator::HandsLayerIndex;
    ASSERT_GT(animator->LayerCount(), layer);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0);

    combat->Hit();
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1);
    EXPECT_TRUE(animator->IsTriggerSet(CombatAnimator::Attack));
    EXPECT_EQ(animator->CurrentState(layer), CombatAnimator::EmptyState);
    // 0.4 s, so the swing is still inside its hold of 0.5 s.
    engine.RunFrames(24);
    // Aiming ends during the swing: the arm layer stays up for it.
    combat->EnableZoom();
    combat->DisableZoom();
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1);
    EXPECT_FALSE(animator->GetBool(CombatAnimator::Zooming));
    // A new swing restarts the hold.
    combat->Hit();
    // Counted from the first swing this is 48 frames, or 0.8 s, when the layer would already have
    // faded. Full weight proves that the hold began anew.
    engine.RunFrames(24);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1);
    // 24 + 12 = 36 frames since the second swing, exactly the hold plus the fade.
    engine.RunFrames(12);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0);
    EXPECT_FALSE(combat->Attacking());
    // With no swing running, ending the aim must not raise the layer either.
    combat->DisableZoom();
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0);

    // Nothing shows while the character is switched off.
    body->SetActive(false);
    combat->Hit();
    EXPECT_FALSE(combat->Attacking());
}

// BedWars: every swing adds what it killed, every killing bullet adds one.
struct ScriptedInput final : LookOnlyInput {
    // Hands out a press once and clears it, so a test sets attack again before each update that
    // should see one.
    bool Attack() override { return std::exchange(attack, false); }
    bool Zoom() override { return zoom; }
    bool RotateDirection(Vector2& direction) override {
        direction = Vector2(0, 0);
        return false;
    }
    bool attack = false;
    bool zoom = false;
};
// Offers no camera at all, so the router has to work with a null one.
struct NoCamera final : ICameraMovement {
    Camera* CameraMain() const override { return nullptr; }
    bool FirstPersonPerspective() const override { return true; }
    void ChangeRotation(float, float) override {}
    void ChangeDistance(float) override {}
    void ChangeHorizontalOffset(float) override {}
    void ChangeFieldOfView(int) override {}
    void ResetOffset() override {}
};
// Counts swings and shots apart, which shows the kind of attack the router chose for the item in
// hand.
struct CountedAnimation final : ICombatAnimation {
    void Hit() override { ++hits; }
    void Shoot() override { ++shots; }
    void EnableZoom() override {}
    void DisableZoom() override {}
    int hits = 0, shots = 0;
};
struct CountedSound final : ISoundSource {
    void Play() override { ++plays; }
    int plays = 0;
};

TEST_F(WeaponsTest, TheBedWarsRouterAddsEveryKillToTheCounter) {
    CombatCharacter* player = Character(Vector3(0, 0, 0));
    GameObject* handRoot = scene.CreateGameObject("HandRoot");
    handRoot->transform().SetPosition(Vector3(0, 1, 0.4f));
    auto* hand = player->gameObject().AddComponent<Hand>();
    hand->Setup(nullptr, handRoot->transform(), nullptr, nullptr);

    SwordItem sword;
    sword.SetId("sword");
    // The template is a recipe: the function builds a new sword in whatever scene it is given.
    sword.SetHandTemplate(std::make_shared<const Template>("sword", [](Scene& s) {
        GameObject* node = s.CreateGameObject("Sword");
        Sword::Settings settings;
        // Exactly the health of the two victims below, so one swing kills both.
        settings.damage = 50;
        settings.attackRadius = 1.2f;
        settings.attackLayers = LayerMask::Of(GameLayers::Characters);
        settings.attackDelay = 0.1f;
        node->AddComponent<Sword>()->Setup(settings);
        return node;
    }));
    RangedWeaponItem crossbow;
    crossbow.SetId("crossbow");
    crossbow.SetHandTemplate(std::make_shared<const Template>("crossbow", [](Scene& s) {
        GameObject* node = s.CreateGameObject("Crossbow");
        node->AddComponent<Gun>()->Setup(WeaponStats::CrossbowLaunchSpeed, MakeBoltTemplate(),
                                         node->transform());
        return node;
    }));

    Text* label = ui::CreateText("Kills", ui::CreateCanvas(scene, "Hud")->gameObject(), "");
    auto* kills = label->gameObject().AddComponent<KillsCountView>();
    kills->Setup(*label);
    ScriptedInput input;
    CountedMagazine magazine;
    magazine.count = 5;
    NoCamera camera;
    CountedAnimation animation;
    CountedSound sound;
    // The router is handed locals, so they are declared before it and outlive it.
    CombatInputRouter router(input, magazine, *player, *hand, kills, camera, nullptr, nullptr, animation,
                             sound);

    Character(Vector3(0.6f, 0, 1.1f), 50);
    Character(Vector3(-0.6f, 0, 1.1f), 50);
    hand->ChangeItem(sword);
    // 10 frames are about 0.17 s, enough for the sword's delay of 0.1 s.
    engine.RunFrames(10);
    input.attack = true;
    router.Update(0);
    EXPECT_EQ(kills->Kills(), 2);
    EXPECT_EQ(label->GetText(), "2");
    EXPECT_EQ(animation.hits, 1);
    EXPECT_EQ(sound.plays, 1);
    // Pressed while cooling down: the swing shows, nothing is counted.
    input.attack = true;
    // No frame has run since the first swing, so the sword is still in its delay.
    router.Update(0);
    EXPECT_EQ(kills->Kills(), 2);
    EXPECT_EQ(animation.hits, 2);

    // Stands at z 4, out of the sword's reach, so just the bolt can account for this kill.
    Character(Vector3(0, 0, 4), 30);
    hand->ChangeItem(crossbow);
    engine.RunFrame();
    input.attack = true;
    router.Update(0);
    EXPECT_EQ(animation.shots, 1);
    // One bolt from five. The two swings before it used no ammunition.
    EXPECT_EQ(magazine.count, 4);
    // The kill counts when the bolt arrives, not when it is shot, so the counter is read after
    // half a second of flight: 2 + 1 = 3.
    engine.RunFrames(30);
    EXPECT_EQ(kills->Kills(), 3);
}

}  // namespace
}  // namespace vg
