/*
 * Checks the Sandbox's bots in two ways. The first suite goes through the user interface, by
 * keyboard and by touch: it buys spawn items, drags them to the hotbar, clicks them onto the
 * ground and compares the router's list with the count on screen. The second calls the router
 * directly, with a wall between bot and player, to see who comes to fight. Waits are counted in
 * frames, at 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Text.h"
#include "game/bots/SandboxBot.h"
#include "game/bots/SandboxBotRoot.h"
#include "game/bots/SandboxBotRouter.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/frame/components/CountView.h"
#include "game/items/Hand.h"
#include "game/items/IItem.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotView.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/Shop.h"
#include "game/sandbox/SandboxRoot.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// The Sandbox as a player meets its bots: buy bot-spawn items in the shop, put them in the hotbar,
// aim at the ground and click (or tap) to spawn.
class SandboxBotsTest : public ::testing::TestWithParam<bool> {
protected:
    SandboxBotsTest() : play(store, GetParam()) {
        // In the touch run the mouse calls in Drag stand for a finger, so one routine serves both
        // runs.
        play.In().SetMouseActsAsTouch(Touch());
        router = play.GetScene().FindObjectOfType<SandboxBotRoot>()->Router();
        inventory = play.GetScene().FindObjectOfType<SandboxRoot>()->GetInventory();
        view = play.GetScene().FindObjectOfType<InventoryView>();
    }
    bool Touch() const { return GetParam(); }

    Vector2 CentreOf(GameObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect().Center();
    }
    // Each call flips the shop, so calls come in pairs: Stock opens it with the first and closes
    // it with the second.
    void ToggleShop() {
        if (Touch())
            play.Click("ShopButton");
        else
            play.Press(KeyCode::F);
    }
    // Needs the shop open. An id that no tile offers is not reported here; Stock notices it when
    // the item turns up in no slot.
    void Buy(const std::string& id) {
        for (ProductView* tile : play.GetScene().FindObjectsOfType<ProductView>())
            if (tile->GetProduct() && tile->GetProduct()->Id() == id)
                play.ClickAt(CentreOf(tile->gameObject()));
        play.Click("Purchase");
    }
    void Drag(int from, int to) {
        Vector2 a = CentreOf(view->SlotViewAt(from)->gameObject()),
                b = CentreOf(view->SlotViewAt(to)->gameObject());
        play.In().MoveMouseTo(a);
        play.engine.RunFrame();
        play.In().SetMouseButton(Input::MouseLeft, true);
        play.engine.RunFrame();
        // Eight equal moves with a frame after each: from x 100 to 260 the pointer goes 120, 140
        // and so on. The last step is 8/8, so the release falls on the target's centre.
        for (int step = 1; step <= 8; ++step) {
            play.In().MoveMouseTo(a + (b - a) * (static_cast<float>(step) / 8));
            play.engine.RunFrame();
        }
        play.In().SetMouseButton(Input::MouseLeft, false);
        play.engine.RunFrame();
    }
    // Buys the bot-spawn items and puts them into the first hotbar slots.
    void Stock(const std::vector<std::string>& ids) {
        ToggleShop();
        for (const auto& id : ids)
            Buy(id);
        ToggleShop();
        play.Click("OpenInventory");
        // The search starts anew for each id, because the drag before it has changed the slots.
        // The ids must differ: a repeated one would be found in the slot it was just put into and
        // dragged out again.
        for (size_t i = 0; i < ids.size(); ++i) {
            int from = 0;
            while (from < inventory->Capacity() && inventory->ItemIdBy(from) != ids[i])
                ++from;
            ASSERT_LT(from, inventory->Capacity()) << ids[i] << " was not delivered";
            Drag(from, static_cast<int>(i));
        }
        play.Click("Close");
        ASSERT_FALSE(view->Opened());
    }
    // Slots count from 0, so slot 1 is the key Alpha2. The sum relies on the digit keys having
    // consecutive codes.
    void Select(int slot) {
        if (Touch())
            play.ClickAt(CentreOf(view->SlotViewAt(slot)->gameObject()));
        else
            play.Press(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot));
    }
    // A click or tap on the world at a point of the screen (fractions of its size).
    void ClickWorld(float x, float y) {
        Camera* camera = Camera::Main(play.GetScene());
        play.ClickAt(Vector2(static_cast<float>(camera->PixelWidth()) * x,
                             static_cast<float>(camera->PixelHeight()) * y));
    }
    // Not the same as the size of the router's list, which still holds a dead bot until it is
    // destroyed. The character's existence is checked before its life is asked for.
    int LivingBots() const {
        int alive = 0;
        for (SandboxBot* bot : router->Bots())
            if (bot->CharacterExists() && bot->CombatCharacter().Alive())
                ++alive;
        return alive;
    }
    // The argument true lets the search find the view while it is inactive, as it is before the
    // first bot spawns.
    CountView& Count() { return *play.GetScene().FindObjectOfType<CountView>(true); }

    // Declared above play, which is constructed from it; members are initialised in the order of
    // their declaration.
    SettingsStoreMemory store;
    test::SandboxPlay play;
    SandboxBotRouter* router = nullptr;
    Inventory* inventory = nullptr;
    InventoryView* view = nullptr;
};

TEST_P(SandboxBotsTest, TwoFoesSpawnedByClicksFightUntilOneDiesAndIsGoneTwoSecondsLater) {
    Stock({"bot_friendly", "bot_aggressive"});
    EXPECT_FALSE(Count().gameObject().ActiveSelf()) << "no count while no bot lives";
    Select(0);
    ClickWorld(0.35f, 0.3f);
    Select(1);
    ClickWorld(0.65f, 0.3f);
    ASSERT_EQ(router->Bots().size(), 2u);
    EXPECT_TRUE(Count().gameObject().ActiveSelf());
    EXPECT_EQ(Count().Count(), 2);
    std::vector<SandboxBot*> bots = router->Bots();
    EXPECT_NE(bots[0]->BotComposer().Nickname(), "");
    EXPECT_NE(bots[0]->BotComposer().Nickname(), bots[1]->BotComposer().Nickname());

    // They find each other and fight with their swords until one dies.
    int frames = 0;
    // Ends at the first death or after 3600 frames, a minute. The check after it tells the two
    // apart, since running out of time leaves two alive.
    while (LivingBots() == 2 && frames < 60 * 60) {
        play.engine.RunFrame();
        ++frames;
    }
    ASSERT_EQ(LivingBots(), 1) << "no bot died within a minute";
    play.engine.RunFrame();
    EXPECT_EQ(Count().Count(), 1);
    EXPECT_EQ(router->Bots().size(), 2u) << "the dead bot waits for its destruction";
    // With the frame above this makes 100 frames since the death, and the next 30 make 130, about
    // 2.17 s. The removal has to fall between the two, round frame 120.
    play.engine.RunFrames(99);  // 1.67 s after the death
    EXPECT_EQ(router->Bots().size(), 2u);
    play.engine.RunFrames(30);
    EXPECT_EQ(router->Bots().size(), 1u) << "gone 2 s after its death";
    EXPECT_EQ(Count().Count(), 1);
}

TEST_P(SandboxBotsTest, SixteenBotsAtMostAndTheCountShowsTheLimit) {
    Stock({"bot_neutral"});
    Select(0);
    // Each click has its own spot, from 0.38 to 0.70 of the width, so the bots are not all spawned
    // at one point.
    for (int i = 0; i < 17; ++i)
        ClickWorld(0.38f + 0.02f * static_cast<float>(i), 0.3f);
    EXPECT_EQ(router->Bots().size(), 16u) << "the seventeenth spawn is refused";
    EXPECT_EQ(Count().Count(), 16);
    EXPECT_EQ(Count().MaxCount(), 16);
}

INSTANTIATE_TEST_SUITE_P(Controls, SandboxBotsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Keyboard"; });

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// Bots by their team: one hostile to the player walks round a wall to it and hits; a friendly one
// leaves it alone.
class SandboxBotTeamsTest : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(SandboxBotTeamsTest, AHostileBotComesRoundTheWallForThePlayerAFriendlyOneDoesNot) {
    const auto [itemId, hostile] = GetParam();
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    Scene& scene = play.GetScene();
    // A wall two high between the player (at -4.5, -8.5) and the bot's spot east of it.
    for (int z = -14; z <= -8; ++z)
        for (int y = 1; y <= 2; ++y)
            play.PlaceBlock("stone", Vector3Int(0, y, z));
    CombatCharacter* player = nullptr;
    for (CombatCharacter* character : scene.FindObjectsOfType<CombatCharacter>())
        if (character->gameObject().Tag() == "Player")
            player = character;
    ASSERT_NE(player, nullptr);
    const IItem* item = nullptr;
    ASSERT_TRUE(play.Items().TryGetItemById(itemId, item));
    SandboxBotRouter* router = scene.FindObjectOfType<SandboxBotRoot>()->Router();
    // The item must implement IBotSpawn, as the cast's result is used at once. The straight line
    // from here to the player crosses x 0.5 at about z -10.6, well inside the wall's span of -14
    // to -7, so the bot has to go round.
    ASSERT_TRUE(router->TrySpawn(*dynamic_cast<const IBotSpawn*>(item), Vector3(2.5f, 1.5f, -11.5f)));
    SandboxBot* bot = router->Bots().front();

    float closest = 100;
    int frames = 0;
    // A hostile bot ends the loop with its first hit; a friendly one has to leave the player
    // unhurt for all 1500 frames, 25 seconds.
    while (player->CurrentHealth() == player->MaxHealth() && frames < 25 * 60) {
        play.engine.RunFrame();
        ++frames;
        Vector3 at = bot->CombatCharacter().transform().Position();
        closest = std::min(closest, Vector3::Distance(at, player->transform().Position()));
        // The wall's cells cover x 0 to 1 and z -14 to -7. Height is left out, so passing over the
        // top fails as well.
        ASSERT_FALSE(at.x > 0.0f && at.x < 1.0f && at.z > -14.0f && at.z < -7.0f) << "through the wall";
    }
    if (hostile) {
        EXPECT_LT(player->CurrentHealth(), player->MaxHealth()) << "the hostile bot never hit the player";
        EXPECT_LT(closest, 2.0f);
    } else {
        EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
        EXPECT_GT(closest, 2.0f) << "a friendly bot does not come to fight";
    }
}

// The bool does not affect the spawn; it only chooses the closing checks and the test's name.
INSTANTIATE_TEST_SUITE_P(Teams, SandboxBotTeamsTest,
                         ::testing::Values(std::make_pair("bot_enemy", true),
                                           std::make_pair("bot_friendly", false)),
                         [](const auto& info) { return info.param.second ? "Enemy" : "Friendly"; });

}  // namespace
}  // namespace vg
