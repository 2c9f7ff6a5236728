// Bots as a player meets them: every BedWars bot and every bot spawned in the Sandbox wears a skin
// of each list, drawn for it from the run's seeded source, and nothing of it reaches the saved
// settings, so the player's own choices stay as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/SandboxBot.h"
#include "game/bots/SandboxBotRoot.h"
#include "game/bots/SandboxBotRouter.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/items/IItem.h"
#include "game/items/ItemsList.h"
#include "game/skins/SkinCatalogue.h"
#include "game/skins/SkinList.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/BedWarsPlay.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Remembers every key written, so a test can tell that none was.
class WritesSeen final : public SettingsStoreMemory {
public:
    void SetString(const std::string& key, const std::string& value) override {
        keys.push_back(key);
        SettingsStoreMemory::SetString(key, value);
    }
    void SetInt(const std::string& key, int value) override {
        keys.push_back(key);
        SettingsStoreMemory::SetInt(key, value);
    }
    void SetFloat(const std::string& key, float value) override {
        keys.push_back(key);
        SettingsStoreMemory::SetFloat(key, value);
    }
    std::vector<std::string> keys;
};

const SkinCatalogue& Catalogue() {
    static const SkinCatalogue catalogue = SkinCatalogue::Load(SkinCatalogue::DefaultPath());
    return catalogue;
}

// The skin each list of a bot shows, after checking that the figure stands where the body does,
// that the skin is one of that list's, that it alone is drawn and that the list keeps nothing.
std::vector<std::string> Worn(const CombatCharacter& bot) {
    std::vector<std::string> ids;
    Transform* model = bot.transform().Find("Model");
    EXPECT_NE(model, nullptr);
    if (!model)
        return ids;
    EXPECT_NEAR(model->Position().y, bot.transform().Position().y - scenes::PlayerHeight * 0.5f, 1e-4f)
        << "the figure stands on the bottom of the body";
    std::vector<SkinList*> lists = model->gameObject().GetComponents<SkinList>();
    EXPECT_EQ(lists.size(), Catalogue().lists.size());
    for (size_t i = 0; i < lists.size() && i < Catalogue().lists.size(); ++i) {
        const SkinList& list = *lists[i];
        EXPECT_EQ(list.SaveKey(), "") << "a bot's list has no key to store under";
        EXPECT_TRUE(list.CurrentSkinChosen());
        EXPECT_EQ(list.CurrentSkinId(),
                  Catalogue().lists[i].skins[static_cast<size_t>(list.CurrentSkinIndex())].id);
        for (const Skin& skin : list.Skins())
            for (const Ref<GameObject>& renderer : skin.Renderers())
                EXPECT_EQ(renderer->ActiveSelf(), skin.Id() == list.CurrentSkinId()) << skin.Id();
        ids.push_back(list.CurrentSkinId());
    }
    return ids;
}

std::vector<std::vector<std::string>> BedWarsBotsLooks(test::BedWarsPlay& play) {
    std::vector<std::vector<std::string>> looks;
    for (const BedWarsBot* bot : play.GetScene().FindObjectsOfType<BedWarsBot>())
        looks.push_back(Worn(bot->CombatCharacter()));
    return looks;
}

TEST(BotSkinsTest, BedWarsBotsWearSkinsDrawnFromTheListsTheSameForTheSameSeedAndStoredNowhere) {
    std::vector<std::vector<std::string>> looks;
    {
        test::BedWarsPlay play;
        looks = BedWarsBotsLooks(play);
        ASSERT_EQ(looks.size(), 3u);
        play.Seconds(2);
        EXPECT_EQ(BedWarsBotsLooks(play), looks) << "a bot's look is fixed for its life";
        for (const SkinListData& list : Catalogue().lists)
            EXPECT_FALSE(play.store.HasKey(list.saveKey)) << list.saveKey;
    }
    // Drawn, not the lists' first skins for everyone.
    std::set<std::string> worn;
    for (const auto& look : looks)
        worn.insert(look.begin(), look.end());
    EXPECT_GT(worn.size(), Catalogue().lists.size());
    // The run's seed decides them: the same match again dresses its bots the same.
    test::BedWarsPlay again;
    EXPECT_EQ(BedWarsBotsLooks(again), looks);
}

TEST(BotSkinsTest, TwoSandboxBotsSpawnedWearDrawnSkinsAndThePlayersChoiceStaysAsStored) {
    WritesSeen store;
    // The player chose a skin of every list before.
    std::vector<std::string> chosen;
    for (const SkinListData& list : Catalogue().lists) {
        chosen.push_back(list.skins.back().id);
        store.SettingsStoreMemory::SetString(list.saveKey, chosen.back());
    }
    test::SandboxPlay play(store);
    SandboxBotRouter* router = play.GetScene().FindObjectOfType<SandboxBotRoot>()->Router();
    for (const char* id : {"bot_enemy", "bot_friendly"}) {
        const IItem* item = nullptr;
        ASSERT_TRUE(play.Items().TryGetItemById(id, item));
        ASSERT_TRUE(router->TrySpawn(*dynamic_cast<const IBotSpawn*>(item), Vector3(2.5f, 1.5f, -11.5f)));
    }
    play.engine.RunFrames(60);
    ASSERT_EQ(router->Bots().size(), 2u);
    std::set<std::string> worn;
    for (SandboxBot* bot : router->Bots()) {
        std::vector<std::string> look = Worn(bot->CombatCharacter());
        worn.insert(look.begin(), look.end());
    }
    EXPECT_GT(worn.size(), Catalogue().lists.size()) << "two bots in the same skins of every list";

    for (const SkinListData& list : Catalogue().lists)
        for (const std::string& key : store.keys)
            EXPECT_NE(key, list.saveKey);
    for (size_t i = 0; i < Catalogue().lists.size(); ++i)
        EXPECT_EQ(store.GetString(Catalogue().lists[i].saveKey, ""), chosen[i]);
    scenes::PlayerParts player;
    for (CombatCharacter* character : play.GetScene().FindObjectsOfType<CombatCharacter>())
        if (character->gameObject().Tag() == "Player")
            player = scenes::FindPlayerParts(character->transform().Parent()->gameObject());
    ASSERT_EQ(player.skinLists.size(), chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(player.skinLists[i]->CurrentSkinId(), chosen[i]);
}

}  // namespace
}  // namespace vg
