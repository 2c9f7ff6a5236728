// Characters in a real scene: hits, death and the death model, respawn and destruction after
// their delays, death zones and traps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/life/BoxDeathModel.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DeathZone.h"
#include "game/combat/life/DelayedDestruction.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/life/TrapTarget.h"
#include "game/combat/life/TrapTrigger.h"
#include "game/combat/views/DeathView.h"
#include "game/combat/views/HitView.h"
#include "game/combat/views/IHealthView.h"
#include "game/content/BoxCharacter.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/composition/GameLayers.h"

namespace vg {
namespace {

// Keeps the latest pair it was given, so a check on shown tells what the bar displays now, not how
// it got there.
struct RecordingHealthView : IHealthView {
    void Render(int maxHealth, int currentHealth) override {
        shown = {maxHealth, currentHealth};
        ++renders;
    }
    std::pair<int, int> shown{};
    int renders = 0;
};

// Gives the delayed respawn and destruction a host on an object of its own. A death switches the
// character's body off, so a wait hosted there could not be relied on.
class Timers final : public Behaviour {};

class CombatCharacterTest : public ::testing::Test {
protected:
    static constexpr float Height = 1.8f;

    CombatCharacterTest() {
        // The box is 1 thick and centred at y -0.5, so its top lies at y 0 and feet given at
        // height 0 stand on it.
        GameObject* floor = scene.CreateGameObject("Floor");
        floor->SetLayer(GameLayers::Blocks);
        floor->transform().SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));
        timers = scene.CreateGameObject("Roots")->AddComponent<Timers>();
    }

    // A character standing with its feet at feet: the body carries the collider and the character,
    // the effects sit beside it.
    CombatCharacter* Character(Vector3 feet, int maxHealth = 100) {
        // Body and effects are siblings under this holder. Death deactivates the body, and the
        // effects object with its sound, burst and death view stays active because it is not a
        // child of it.
        GameObject* holder = scene.CreateGameObject("Bot");
        GameObject* body = scene.CreateGameObject("Body", &holder->transform());
        body->SetLayer(GameLayers::Characters);
        // The body's origin is its centre, half a height above the feet: feet at y 0 put it at y
        // 0.9.
        body->transform().SetPosition(feet + Vector3(0, Height * 0.5f, 0));
        body->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, Height, 0.6f));
        // The fixture's pointers follow the character built last. A test that builds several can
        // reach just the newest one's parts through them.
        rigidbody = body->AddComponent<Rigidbody>();
        rigidbody->SetFreezeRotation(true);
        BoxCharacterParts model = BoxCharacter::Build(scene, "Model", feet, {}, &body->transform());

        GameObject* effects = scene.CreateGameObject("Effects", &holder->transform());
        sound = effects->AddComponent<AudioSource>(GameSounds().Clip(Sounds::Hit));
        burst = effects->AddComponent<ParticleSystem>();
        auto* hitView = effects->AddComponent<HitView>();
        hitView->Setup(*burst, &body->transform());
        deathView = effects->AddComponent<DeathView>();

        auto* character = body->AddComponent<CombatCharacter>();
        CombatCharacter::Parts parts;
        parts.maxHealth = maxHealth;
        parts.healthView = &view;
        parts.deathView = deathView;
        parts.hitView = hitView;
        parts.deathSkinTemplate = BoxDeathModel::MakeTemplate();
        parts.rigidbody = rigidbody;
        parts.root = body;
        parts.modelRoot = model.root;
        parts.hitSoundSource = effects->AddComponent<SoundSource>(sound);
        character->Setup(std::move(parts));
        body->AddComponent<TrapTarget>()->Setup(*character, 0);
        return character;
    }

    // A trigger volume of the given size standing on the floor around x, z.
    GameObject* Volume(const char* name, Vector3 centre, Vector3 size) {
        GameObject* volume = scene.CreateGameObject(name);
        volume->SetLayer(GameLayers::Triggers);
        volume->transform().SetPosition(centre);
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return volume;
    }

    // Turns a foot position into the body centre, which is what Move and Respawn expect.
    static Vector3 Standing(Vector3 feet) { return feet + Vector3(0, Height * 0.5f, 0); }
    // Counts 60 frames to the second, so 0.4 s is 24 frames. Rounding keeps a product that lands
    // just under a whole number from losing a frame.
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    // The character keeps a pointer to this view. Members are destroyed in reverse order, so
    // declaring it before the engine lets it outlive the scene.
    RecordingHealthView view;
    Engine engine;
    Scene& scene = engine.GetScene();
    Timers* timers = nullptr;
    Rigidbody* rigidbody = nullptr;
    AudioSource* sound = nullptr;
    ParticleSystem* burst = nullptr;
    DeathView* deathView = nullptr;
};

TEST_F(CombatCharacterTest, EveryHitSoundsUpdatesTheBarPushesAndBursts) {
    CombatCharacter* character = Character(Vector3(0, 0, 0));
    engine.RunFrames(2);
    EXPECT_EQ(view.shown, std::make_pair(100, 100));
    struct Case {
        int damage;
        Vector3 push;
        int healthAfter;
    };
    // A hit of nothing still reacts in full.
    for (Case c : {Case{30, Vector3(0, 3, 0), 70}, Case{0, Vector3(2, 0, 0), 70}}) {
        int plays = sound->PlayCount();
        // Clearing the burst and the velocity removes what the previous hit left, so the checks
        // below can pass just through this one.
        burst->Stop(true);
        rigidbody->SetVelocity(Vector3(0, 0, 0));
        character->Hit(c.damage, c.push);
        EXPECT_EQ(character->CurrentHealth(), c.healthAfter) << c.damage;
        EXPECT_EQ(view.shown, std::make_pair(100, c.healthAfter)) << c.damage;
        EXPECT_EQ(sound->PlayCount(), plays + 1) << c.damage;
        EXPECT_TRUE(burst->IsPlaying()) << c.damage;
        // Read before any frame runs, so gravity has not yet altered it. The push shows up
        // directly as velocity.
        EXPECT_NEAR((rigidbody->Velocity() - c.push).Magnitude(), 0, 1e-4f) << c.damage;
        EXPECT_TRUE(character->Alive());
        Seconds(1);
    }
    // Reviving a living character is refused. The respawn test relies on this to notice a second
    // revival.
    EXPECT_THROW(character->Revive(), InvalidOperationException);
}

TEST_F(CombatCharacterTest, ADeadCharacterLeavesItsDeathModelWhereItDiedAndIsNoLongerATarget) {
    const Vector3 feet(3, 0, -2);
    CombatCharacter* character = Character(feet);
    Seconds(0.5f);
    // Root and collider are fetched while it lives and are still valid after death, because the
    // body is switched off, not destroyed.
    GameObject* body = character->Root();
    auto* collider = body->GetComponent<BoxCollider>();
    character->Hit(100, Vector3(0, 0, 0));

    EXPECT_FALSE(character->Alive());
    EXPECT_FALSE(body->ActiveInHierarchy());
    EXPECT_FALSE(collider->Registered());
    GameObject* model = deathView->Instance();
    ASSERT_NE(model, nullptr);
    // The model stands at the feet, not at the body's centre 0.9 higher. The tolerance leaves room
    // for settling on the floor.
    EXPECT_NEAR((model->transform().Position() - feet).Magnitude(), 0, 0.05f);
    // Nothing can reach it: rays pass where it stood, and a stray hit changes nothing.
    RaycastHit hit;
    // The ray starts 5 to the side at mid height and runs 10 along x, straight through where the
    // body's box was.
    EXPECT_FALSE(engine.Physics().Raycast(Standing(feet) + Vector3(-5, 0, 0), Vector3(1, 0, 0), 10, hit,
                                          LayerMask::Of(GameLayers::Characters)));
    int plays = sound->PlayCount();
    character->Hit(50, Vector3(0, 0, 0));
    // A hit that still counted would have left -50 here, and a sound played below.
    EXPECT_EQ(character->CurrentHealth(), 0);
    EXPECT_EQ(sound->PlayCount(), plays);

    // The boxes fall apart on the floor: none higher than it stood, the head down low, spread wide.
    std::vector<Rigidbody*> limbs = model->GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(limbs.size(), 6u);
    std::vector<float> startHeights;
    float headStart = 0;
    for (Rigidbody* limb : limbs) {
        // Stored in the order of limbs, so the loop after the fall can compare each piece with its
        // own start by index.
        startHeights.push_back(limb->transform().Position().y);
        headStart = std::max(headStart, startHeights.back());
    }
    Seconds(2);
    EXPECT_EQ(deathView->Instance(), model);
    float spread = 0, top = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
        Vector3 p = limbs[i]->transform().Position();
        EXPECT_LE(p.y, startHeights[i] + 0.01f);
        EXPECT_GT(p.y, -0.1f);
        top = std::max(top, p.y);
        // Height is left out of the distance, so a piece that merely drops straight down adds
        // nothing to the spread.
        spread = std::max(spread, Vector3(p.x - feet.x, 0, p.z - feet.z).Magnitude());
    }
    EXPECT_LT(top, headStart - 0.4f);
    EXPECT_GT(spread, 0.6f);
}

// Counted from the first request, the character is still dead at 0.9 s and alive at 1.1 s. The
// second request comes at 0.5 s. If it restarted the delay, the revival would wait until 1.5 s,
// and if it replaced the position, the character would stand at the other corner.
TEST_F(CombatCharacterTest, DelayedRespawnBringsTheCharacterBackOnceAtTheFirstPositionWithFullHealth) {
    CombatCharacter* character = Character(Vector3(0, 0, 0));
    DelayedRespawn respawn(*timers, 1.0f);
    Seconds(0.5f);
    // More than the full health, which leaves 100 - 250 = -150. Revival therefore has to set
    // health to the maximum, not add to what is left.
    character->Hit(250, Vector3(0, 0, 0));
    const Vector3 spawn = Standing(Vector3(8, 0, 8));
    respawn.Respawn(*character, spawn);
    Seconds(0.5f);
    respawn.Respawn(*character, Standing(Vector3(-8, 0, -8)));
    Seconds(0.4f);
    EXPECT_FALSE(character->Alive());
    EXPECT_NE(deathView->Instance(), nullptr);
    Seconds(0.2f);
    ASSERT_TRUE(character->Alive());
    EXPECT_FALSE(respawn.Waiting(*character));
    EXPECT_TRUE(character->Root()->ActiveInHierarchy());
    EXPECT_NEAR((character->Root()->transform().Position() - spawn).Magnitude(), 0, 0.05f);
    EXPECT_EQ(character->CurrentHealth(), 100);
    EXPECT_EQ(view.shown, std::make_pair(100, 100));
    // Revival also clears away the death model.
    EXPECT_EQ(deathView->Instance(), nullptr);
    // Only one revival was scheduled: a second would have thrown on the living character.
    Seconds(2);
    EXPECT_TRUE(character->Alive());
}

// Counted from the death, the first request holds: present at 1.9 s, gone at 2.1 s, although the
// second request asked for 0.1 s. The respawn falls due at 3 s, and the run goes on to 3.6 s to
// pass it.
TEST_F(CombatCharacterTest, DelayedDestructionRemovesTheCharacterForGoodAfterItsDelay) {
    CombatCharacter* character = Character(Vector3(0, 0, 0));
    // Turns false once the character is destroyed, which the plain pointer cannot show.
    Ref<CombatCharacter> handle(character);
    DelayedDestruction destruction(*timers);
    DelayedRespawn respawn(*timers, 3.0f);
    Seconds(0.2f);
    character->Hit(100, Vector3(0, 0, 0));
    destruction.Destroy(*character, 2);
    destruction.Destroy(*character, 0.1f);
    respawn.Respawn(*character, Vector3(0, 1, 0));
    Seconds(1.9f);
    ASSERT_TRUE(handle);
    EXPECT_NE(deathView->Instance(), nullptr);
    Seconds(0.2f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(destruction.Listed(*character));
    // The respawn still waiting for it finds it gone.
    Seconds(1.5f);
    EXPECT_EQ(scene.FindObjectsOfType<CombatCharacter>(true).size(), 0u);
    EXPECT_EQ(scene.Find("DeathModel"), nullptr);
}

TEST_F(CombatCharacterTest, ADeathZoneKillsWhateverCharacterEntersAtAnyHealth) {
    Volume("DeathZone", Vector3(0, 1, 10), Vector3(4, 2, 4))->AddComponent<DeathZone>();
    struct Case {
        int maxHealth;
        int damageBefore;
    };
    // Two billion is close to the largest int, 2147483647, so a zone dealing some merely large
    // damage would not kill the last character.
    for (Case c : {Case{100, 0}, Case{100, 99}, Case{2000000000, 0}}) {
        CombatCharacter* character = Character(Vector3(0, 0, 0), c.maxHealth);
        Seconds(0.2f);
        // A hit of 0 would still play its effects, so the undamaged cases skip it.
        if (c.damageBefore)
            character->Hit(c.damageBefore, Vector3(0, 0, 0));
        // Places the character at the middle of the zone, which spans z 8 to 12, well away from
        // its start at z 0. The following frames let physics notice the overlap.
        character->Move(Standing(Vector3(0, 0, 10)));
        Seconds(0.1f);
        EXPECT_FALSE(character->Alive()) << c.maxHealth << " " << c.damageBefore;
        EXPECT_LE(character->CurrentHealth(), 0);
        // Clears the spot before the next round puts another character through the same zone.
        character->Destroy();
        Seconds(0.1f);
    }
}

TEST_F(CombatCharacterTest, ATrapHurtsAtItsIntervalWhileACharacterStaysAndStopsWhenItLeaves) {
    // Takes 10 health at intervals of 1 s. The volume reaches 1.5 to each side, so a character at
    // x 10 is outside.
    Volume("Trap", Vector3(0, 1, 0), Vector3(3, 2, 3))->AddComponent<TrapTrigger>()->Setup(10, 1.0f);
    CombatCharacter* character = Character(Vector3(10, 0, 0));
    // The trap has been idle longer than its delay, so it hurts as soon as the character steps in.
    Seconds(2);
    character->Move(Standing(Vector3(0, 0, 0)));
    struct Sample {
        float after;  // seconds since stepping in
        int health;
    };
    float elapsed = 0;
    // Hurts fall at about 0, 1 and 2 s, giving 90, 80 and 70. Samples sit shortly before and after
    // the later two, so both an early and a late one would show.
    for (Sample s :
         {Sample{0.1f, 90}, Sample{0.9f, 90}, Sample{1.15f, 80}, Sample{1.9f, 80}, Sample{2.15f, 70}}) {
        // Sample times count from stepping in, so just the difference is run: from 0.1 to 0.9 that
        // is 0.8 s.
        Seconds(s.after - elapsed);
        elapsed = s.after;
        EXPECT_EQ(character->CurrentHealth(), s.health) << "after " << s.after << " s";
    }
    // It leaves before the hurt due at 3 s, and the wait then covers three more intervals.
    character->Move(Standing(Vector3(10, 0, 0)));
    Seconds(3);
    EXPECT_EQ(character->CurrentHealth(), 70);
}

}  // namespace
}  // namespace vg
