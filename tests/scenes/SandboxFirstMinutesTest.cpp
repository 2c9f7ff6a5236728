// What a new player meets in the Sandbox's first minutes: the void under the world, dynamite lit by
// mouse and by touch, its fuse counting 3, 2, 1, a crossbow hit that is seen and heard, the touch
// Drop button away from the fighting buttons and the red tint kept to the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/blocks/dynamite/Dynamite.h"
#include "game/blocks/dynamite/DynamiteActivateView.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/ApplyDamageEffectView.h"
#include "game/combat/views/HitMarker.h"
#include "game/combat/weapons/Gun.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/items/Hand.h"
#include "game/items/shop/ProductView.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/StandingTargets.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Plays short scenes from a new player's start in the Sandbox, by mouse and by touch, and checks
// what is seen, heard and changed in the world. Each test builds its own SandboxPlay over a store
// in memory, so nothing carries over between them. World points are turned into screen points
// through the main camera and then clicked or tapped, which sends the input along the same path as
// a player's. Frames are run after each action, because buttons, fuses and sounds follow on later
// frames.
constexpr Vector3 SpawnFeet{-4.5f, 1, -8.5f};

// Looks the rig up in the scene given, which must already be loaded, as the result of Find is used
// without a check.
scenes::PlayerParts Player(Scene& scene) {
    return scenes::FindPlayerParts(*scene.Find("PlayerRig"));
}

// The light button of the dynamite in that cell, shown or not.
Button* LightOf(Scene& scene, Vector3Int cell) {
    // Compares cells by rounding the dynamite's position down. This matters below zero: x -4.5
    // belongs to cell -5, where cutting off the fraction would give -4.
    for (Button* b : scene.FindObjectsOfType<Button>(true))
        if (b->gameObject().Name() == "Light")
            if (Dynamite* d = b->gameObject().GetComponentInParent<Dynamite>();
                d && Vector3Int::FloorToInt(d->transform().Position()) == cell)
                return b;
    // No dynamite in that cell; callers check for it before using the button.
    return nullptr;
}

// A point behind the camera still gives an x and y, so its depth is checked. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
Vector2 OnScreen(Scene& scene, Vector3 world) {
    Vector3 at = Camera::Main(scene)->WorldToScreenPoint(world);
    EXPECT_GT(at.z, 0) << "in front of the camera";
    return Vector2(at.x, at.y);
}

TEST(SandboxFirstMinutesTest, FallingOffTheWorldEndsInTheVoidAndTheRespawnAtTheStart) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    scenes::PlayerParts player = Player(play.GetScene());
    // Past the world's edge, where there is no floor.
    player.combat->Move(Vector3(60.5f, 1 + scenes::PlayerHeight * 0.5f, 0.5f));
    bool died = false;
    // The player is alive at the start too, so the loop waits for a death and then for life again;
    // died remembers the first part. Ten seconds is the limit.
    for (int frame = 0; frame < 10 * 60 && !(died && player.combat->Alive()); ++frame) {
        play.engine.RunFrame();
        died = died || !player.combat->Alive();
    }
    ASSERT_TRUE(died) << "still falling at y " << player.player->transform().Position().y;
    ASSERT_TRUE(player.combat->Alive());
    // Time to settle on the floor after the respawn before the position is read.
    play.engine.RunFrames(30);
    Vector3 at = player.player->transform().Position();
    EXPECT_NEAR(at.x, SpawnFeet.x, 0.5f);
    EXPECT_NEAR(at.z, SpawnFeet.z, 0.5f);
    EXPECT_GT(at.y, 0.5f) << "standing on the floor again";
    EXPECT_EQ(player.combat->CurrentHealth(), player.combat->MaxHealth());
}

TEST(SandboxFirstMinutesTest, DynamitePlacedNextToThePlayerShowsItsLightButtonAtOnce) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    // Lets the player and the camera come to rest, since the click below depends on where the
    // camera looks.
    play.engine.RunFrames(30);
    // Slot 6 holds the dynamite; aim at the grass just ahead of the player's feet, the nearest cell
    // a block may go, and click.
    play.Press(KeyCode::Alpha6);
    scenes::PlayerParts player = Player(play.GetScene());
    ASSERT_EQ(player.hand->CurrentItem().Id(), "dynamite");
    const Vector3Int cell{-5, 1, -7};
    // Empty beforehand, so the block found after the click must have come from it.
    ASSERT_FALSE(play.Blocks().Grid().HasBlockIn(cell));
    // The middle of the floor's top face under the cell: x -4.5, y 1, z -6.5. A click on that face
    // puts the block on top of it.
    play.ClickAt(OnScreen(play.GetScene(), Vector3(cell.x + 0.5f, 1.0f, cell.z + 0.5f)));
    ASSERT_TRUE(play.Blocks().Grid().HasBlockIn(cell)) << "the click placed the dynamite";
    play.engine.RunFrames(3);
    Button* light = LightOf(play.GetScene(), cell);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->gameObject().ActiveInHierarchy()) << "the player never left its side";
    // Stepping away hides it, coming back shows it again.
    Vector3 at = player.player->transform().Position();
    // Six units to the side is beyond the reach within which the button shows; moving back to the
    // saved spot brings it into reach again.
    player.combat->Move(at + Vector3(-6, 0, 0));
    play.engine.RunFrames(5);
    EXPECT_FALSE(light->gameObject().ActiveInHierarchy());
    player.combat->Move(at);
    play.engine.RunFrames(5);
    EXPECT_TRUE(light->gameObject().ActiveInHierarchy());
}

TEST(SandboxFirstMinutesTest, ATapOnLightLightsTheFuseAndPlacesNoBlock) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store, true);
    const Vector3Int cell{-5, 1, -7};
    play.PlaceBlock("dynamite", cell);
    play.engine.RunFrames(30);
    // With anything else in hand the last check would prove nothing, as a tap would place no block
    // anyway.
    ASSERT_EQ(Player(play.GetScene()).hand->CurrentItem().Id(), "grass") << "a block in hand, ready to place";
    auto tap = [&play](Vector2 at) {
        play.In().TouchBegan(3, at);
        play.engine.RunFrame();
        play.In().TouchEnded(3, at);
        play.engine.RunFrames(3);
    };
    // A tap on the open grass to the right places a block.
    const size_t cells = play.Blocks().Grid().CellCount();
    // Shows first that a tap in this setup does place a block, so the unchanged count after the
    // tap on the button means something.
    tap(OnScreen(play.GetScene(), Vector3(-2.5f, 1.0f, -7.5f)));
    ASSERT_EQ(play.Blocks().Grid().CellCount(), cells + 1);
    // A tap on LIGHT lights the fuse and places nothing beside it.
    Button* light = LightOf(play.GetScene(), cell);
    ASSERT_TRUE(light && light->gameObject().ActiveInHierarchy());
    tap(OnScreen(play.GetScene(), light->transform().Position()));
    EXPECT_TRUE(light->gameObject().GetComponentInParent<Dynamite>()->Active()) << "the tap lit it";
    // Still just the one block from the first tap.
    EXPECT_EQ(play.Blocks().Grid().CellCount(), cells + 1) << "and placed nothing";
}

TEST(SandboxFirstMinutesTest, TheFuseLabelCountsThreeTwoOneAndTheBlastComesAsItReachesOne) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    const Vector3Int cell{-4, 1, -8};
    play.PlaceBlock("dynamite", cell);
    play.engine.RunFrames(30);
    Button* light = LightOf(play.GetScene(), cell);
    ASSERT_TRUE(light && light->gameObject().ActiveInHierarchy());
    Dynamite* dynamite = light->gameObject().GetComponentInParent<Dynamite>();
    Ref<Text> label;
    // The label may be hidden until the fuse burns, so inactive children are searched as well.
    for (Text* t : dynamite->gameObject().GetComponentsInChildren<Text>(true))
        if (t->gameObject().Name() == "Time")
            label = Ref<Text>(t);
    ASSERT_TRUE(label);
    play.ClickAt(OnScreen(play.GetScene(), light->transform().Position()));
    ASSERT_TRUE(dynamite->Active());
    std::vector<std::string> shown;
    std::string atBlast;
    // The label is read after each frame, the blast's included, so atBlast ends with what was on
    // show when it went off. Four seconds leave room for a fuse of three.
    for (int frame = 0; frame < 4 * 60 && !dynamite->Exploded(); ++frame) {
        play.engine.RunFrame();
        std::string text = label->GetText();
        // Keeps changes only: a second's worth of "3" makes one entry, so the list reads as the
        // count a player sees.
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
        atBlast = text;
    }
    ASSERT_TRUE(dynamite->Exploded());
    // Compared whole, so a "0", a skipped number or one shown twice would fail.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(atBlast, "1") << "the blast comes on the frame the fuse is spent";
}

TEST(SandboxFirstMinutesTest, ACrossbowHitSoundsAndFlashesTheMarker) {
    // Declared outside the inner block so that play, which is handed pointers to them, is
    // destroyed first.
    GameSounds sounds;
    AudioDeviceNull device;
    AudioSystem audio(&device);
    SettingsStoreMemory store;
    {
        test::SandboxPlay play(store, false, &sounds, &audio);
        Scene& scene = play.GetScene();
        scenes::PlayerParts player = Player(scene);
        auto* marker = scene.FindObjectOfType<HitMarker>();
        ASSERT_NE(marker, nullptr);
        std::vector<CombatCharacter*> targets;
        for (auto* t : scene.FindObjectsOfType<scenes::StandingTarget>())
            targets.push_back(t->Character());
        ASSERT_FALSE(targets.empty());
        player.combat->Move(Vector3(-6, 1 + scenes::PlayerHeight * 0.5f, -3.5f));
        play.engine.RunFrames(30);
        play.Press(KeyCode::Alpha9);
        play.In().SetMouseButton(Input::MouseRight, true);
        // Time for the crossbow to come up, so that the muzzle read below is the aimed one.
        play.engine.RunFrames(20);
        Gun* gun = player.hand->ItemInstance()->GetComponent<Gun>();
        ASSERT_NE(gun, nullptr);
        // Four units along the aim, brought to standing height when the target is moved there.
        Vector3 ahead = gun->BulletSpawnPoint()->Position() + gun->BulletSpawnPoint()->Forward() * 4;
        targets[0]->Move(Vector3(ahead.x, 1 + scenes::PlayerHeight * 0.5f, ahead.z));
        play.engine.RunFrames(2);
        // Counts how often a clip has been played since the device was made, so a sound played
        // twice shows up as 2.
        auto played = [&device](const char* clip) {
            return std::count_if(device.Played().begin(), device.Played().end(),
                                 [clip](const auto& p) { return p.clip == clip; });
        };
        const int health = targets[0]->CurrentHealth();
        play.In().SetMouseButton(Input::MouseLeft, true);
        play.engine.RunFrame();
        play.In().SetMouseButton(Input::MouseLeft, false);
        play.engine.RunFrame();
        EXPECT_EQ(played(Sounds::Shoot), 1) << "the shot sounds as it leaves";
        // The flash is brief, so it is looked for on every frame and remembered; one look at the
        // end could miss it.
        bool flashed = false;
        for (int frame = 0; frame < 30; ++frame) {
            play.engine.RunFrame();
            flashed = flashed || marker->Shown();
        }
        // Checked first, because without a hit the missing sound and flash would say nothing.
        ASSERT_LT(targets[0]->CurrentHealth(), health) << "the bolt hit";
        EXPECT_EQ(played(Sounds::HitMarker), 1) << "the hit sounds on the player's side";
        EXPECT_TRUE(flashed);
        play.engine.RunFrames(30);
        EXPECT_FALSE(marker->Shown()) << "and the marker fades";
        play.In().SetMouseButton(Input::MouseRight, false);
    }
}

TEST(SandboxFirstMinutesTest, TheTouchDropButtonSitsAwayFromTheFightingButtons) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store, true);
    auto rect = [&](const char* name) {
        for (auto* b : play.GetScene().FindObjectsOfType<ButtonTrackingArea>(true))
            if (b->gameObject().Name() == name)
                return b->GetComponent<RectTransform>()->ScreenRect();
        // Records the failure and returns an empty rectangle, since the lambda has to give one
        // back.
        ADD_FAILURE() << "no " << name;
        return Rect{};
    };
    Rect drop = rect("Drop");
    for (const char* fighting : {"Attack", "Zoom", "Jump", "Sprint"}) {
        Rect other = rect(fighting);
        // A clear gap, most of a button's size, between their edges.
        float gapX = std::max(other.min.x - drop.max.x, drop.min.x - other.max.x);
        // On either axis the gap is negative where the two overlap. With Drop at 100 to 200 and
        // the other at 260 to 360, it is the larger of 60 and -260, so 60.
        float gapY = std::max(other.min.y - drop.max.y, drop.min.y - other.max.y);
        // A gap on one axis is enough: buttons in the same row may share their heights.
        EXPECT_GT(std::max(gapX, gapY), 50) << fighting;
    }
}

TEST(SandboxFirstMinutesTest, NearDeathTheTintReddensTheEdgesAndLeavesTheMiddleClear) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    auto* tint = play.GetScene().FindObjectOfType<ApplyDamageEffectView>();
    ASSERT_NE(tint, nullptr);
    // Leaves 20 of 100 health, so the player is still alive and the tint should stand at 0.8.
    Player(play.GetScene()).combat->Hit(80, Vector3(0, 0, 0));
    play.engine.RunFrame();
    Image* image = tint->gameObject().GetComponent<Image>();
    EXPECT_NEAR(image->GetColor().a, 0.8f, 1e-4f) << "the alpha still follows the health bar";
    ASSERT_TRUE(image->Sprite() && image->Sprite()->texture);
    const UiTexture& picture = *image->Sprite()->texture;
    // Takes a place as fractions of the picture's width and height. The clamp keeps 1.0 inside: at
    // width 256 it gives 256, which becomes 255.
    auto alphaAt = [&picture](float u, float v) {
        int x = std::clamp(static_cast<int>(u * static_cast<float>(picture.width)), 0, picture.width - 1);
        int y = std::clamp(static_cast<int>(v * static_cast<float>(picture.height)), 0, picture.height - 1);
        // Rows follow one another with four bytes a pixel, and the fourth is the alpha.
        return picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + x) * 4 + 3];
    };
    // The strength of the tint is in the image's colour and its shape in the picture, so the clear
    // middle holds at any health.
    EXPECT_EQ(alphaAt(0.5f, 0.5f), 0) << "the middle is clear";
    EXPECT_EQ(alphaAt(0.35f, 0.6f), 0) << "and round it";
    EXPECT_GT(alphaAt(0.0f, 0.5f), 240) << "the edges are red";
    EXPECT_GT(alphaAt(0.02f, 0.02f), 240);
}

TEST(SandboxFirstMinutesTest, TheShopLightsTheChosenTileOnly) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    play.Press(KeyCode::F);
    std::vector<ProductView*> tiles;
    for (ProductView* tile : play.GetScene().FindObjectsOfType<ProductView>())
        if (tile->GetProduct())
            tiles.push_back(tile);
    ASSERT_GE(tiles.size(), 2u);
    // The second round matters most: choosing another tile must also put out the first.
    for (ProductView* chosen : {tiles[0], tiles[1]}) {
        play.ClickAt(chosen->GetComponent<RectTransform>()->ScreenRect().Center());
        for (ProductView* tile : tiles)
            EXPECT_EQ(tile->Chosen(), tile == chosen);
        // Compared with the other of the first two tiles, so the choice must show in colour and
        // not just in the flag.
        EXPECT_NE(chosen->GetComponent<Image>()->GetColor(),
                  tiles[chosen == tiles[0] ? 1 : 0]->GetComponent<Image>()->GetColor());
    }
}

}  // namespace
}  // namespace vg
