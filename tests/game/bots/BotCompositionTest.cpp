/*
 * Checks how bots get their nicknames and how a new bot is connected to its match before its
 * behaviour tree runs. Names are drawn from a list that shrinks with each draw, so bots sharing a
 * composition use it up in turn. The composition tests build the bridge scene, gather what a bot
 * needs into a composition and hand that to an instantiation, which composes the bot, moves it to
 * its spawn point and leaves its tree running. The results are then read back from the bot's
 * character: tree variables, position and team.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/services/bt/BehaviorTree.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/BedWarsBotComposition.h"
#include "game/bots/BotEssensials.h"
#include "game/bots/BotInstantiation.h"
#include "game/bots/BotNicknamesList.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/bots/SandboxBot.h"
#include "game/bots/SandboxBotComposition.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/SandboxTeamList.h"
#include "game/items/ItemsList.h"
#include "scenes/parts/GameItems.h"
#include "scenes/parts/SandboxBotTemplate.h"
#include "scenes/parts/SceneBlocks.h"
#include "tests/scenes/BridgeScene.h"
#include "tests/support/TempDir.h"

namespace vg {
namespace {

// A draw takes the name out of the list, and the last entry cannot be picked while others stand
// before it. With A, B and C the first draw is therefore A or B, whatever the seed, which is why
// twenty seeds are tried.
TEST(BotNicknamesTest, DrawsNeverRepeatAndTheLastNameWaitsUntilItIsAlone) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        std::vector<std::string> names{"A", "B", "C"};
        std::string first = BotNicknamesList::Draw(names, random);
        EXPECT_NE(first, "C") << "seed " << seed;
        std::string second = BotNicknamesList::Draw(names, random);
        EXPECT_NE(second, first);
        ASSERT_EQ(names.size(), 1u);
        std::string third = BotNicknamesList::Draw(names, random);
        // Comparing sets leaves the order open but still catches a repeat, since a name drawn
        // twice would leave only two members.
        EXPECT_EQ(std::set<std::string>({first, second, third}), std::set<std::string>({"A", "B", "C"}));
        // Running out is no error: an empty list gives an empty string, which callers must take as
        // having no name.
        EXPECT_EQ(BotNicknamesList::Draw(names, random), "") << "the list has run out";
    }
    Random random(3);
    std::vector<std::string> one{"Solo"};
    // A single entry is both first and last, so the rule that holds back the last name must not
    // apply to it.
    EXPECT_EQ(BotNicknamesList::Draw(one, random), "Solo");
    EXPECT_EQ(BotNicknamesList::Draw(one, random), "");
    std::vector<std::string> none;
    EXPECT_EQ(BotNicknamesList::Draw(none, random), "");
}

TEST(BotNicknamesTest, ListsPerLanguageAndDamagedFilesAreRefused) {
    BotNicknamesList list({"Иван"}, {"John", "Jane"});
    EXPECT_EQ(list.Nicknames(BotNicknamesList::Language::RU), std::vector<std::string>{"Иван"});
    EXPECT_EQ(list.Nicknames(BotNicknamesList::Language::EN).size(), 2u);
    // 7 matches neither language, and the answer is an empty list rather than an exception.
    EXPECT_TRUE(list.Nicknames(static_cast<BotNicknamesList::Language>(7)).empty());
    // Loads the real list from its default path, so a damaged or badly shortened names file fails
    // this test too.
    auto shipped = BotNicknamesList::LoadFile(BotNicknamesList::DefaultPath());
    EXPECT_GE(shipped->Nicknames(BotNicknamesList::Language::EN).size(), 16u);
    EXPECT_GE(shipped->Nicknames(BotNicknamesList::Language::RU).size(), 16u);

    test::TempDir dir;
    // Each case pairs a file's text with a fragment of the expected message. Entries count from 0,
    // so the second "A" is reported as entry 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"english": ["A"]})", "list \"russian\": missing"},
        {R"({"english": ["A", "A"], "russian": []})", "entry 1: 'A' is listed twice"},
        {R"({"english": [""], "russian": []})", "entry 0: a name must be a non-empty string"},
        {R"({"english": ["AVeryLongNameThatWillNotFitOverAHead"], "russian": []})", "is longer than"},
    };
    for (const auto& [text, expected] : cases) {
        std::string path = dir / "names.json";
        test::WriteFile(path, text);
        try {
            BotNicknamesList::LoadFile(path);
            // Reached only when loading did not throw, meaning a damaged file was accepted.
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            // The message must also name the file, so that whoever edits the list knows where to
            // look.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

// Sets up a bridge scene with four team islands, one side island, a middle island and two points
// on it, which together make up the map a composition is built from.
class BedWarsCompositionTest : public ::testing::Test {
protected:
    // Building the scene in the initializer list works because engine is declared before parts.
    // The body then adds its own objects to the same scene.
    BedWarsCompositionTest() : parts(test::BuildBridgeScene(engine.GetScene())) {
        for (int i = 0; i < 4; ++i) {
            GameObject* island = scene.CreateGameObject("I" + std::to_string(i));
            island->transform().SetPosition(Vector3(static_cast<float>(i) * 10, 0, 0));
            islands.push_back(island);
        }
        points = {&scene.CreateGameObject("P0")->transform(), &scene.CreateGameObject("P1")->transform()};
        sides = {scene.CreateGameObject("S0")};
        middle = scene.CreateGameObject("Middle");
        // This one comes from the bridge scene and is not created here, so the scene has to be
        // built before the search.
        path = scene.FindObjectOfType<PredefinedPathObject>();
    }
    // Bots start at z = -2.5, while the tests spawn them at z = 2.5, so a position check can tell
    // whether the bot was really moved.
    BedWarsBot* Bot(const std::string& name) {
        return test::BuildBedWarsBot(scene, Vector3(-6.5f, 1, -2.5f), items(), *parts.root, name);
    }
    const ItemsList& items() { return scene.FindObjectOfType<scenes::SceneItems>()->Items(); }
    // The map pairs each bot with its own island and may leave bots out. Everything else comes
    // from the fixture, so tests differ only in the map and the names.
    BedWarsBotComposition Composition(BedWarsBotComposition::BotIslands map, std::vector<std::string> names) {
        return BedWarsBotComposition(std::move(map), names, *parts.blocks, {path}, middle, islands, sides,
                                     points, *parts.root->_teams, random);
    }
    // Looks the variable up by name in the tree on the bot's character, so T has to fit the type
    // the variable is stored with. The result refers to what the tree returned and is not a copy.
    template <typename T>
    const T& Value(BedWarsBot& bot, const char* name) {
        const T* value = bot.CombatCharacter().GetComponent<BehaviorTree>()->GetVariableValue<T>(name);
        EXPECT_NE(value, nullptr) << name;
        return *value;
    }

    // Keep this order: scene refers into engine, and parts is built from it, so the engine must be
    // constructed first and destroyed last.
    Engine engine;
    Scene& scene = engine.GetScene();
    test::BridgeSceneParts parts;
    std::vector<GameObject*> islands;
    std::vector<Transform*> points;
    std::vector<GameObject*> sides;
    GameObject* middle = nullptr;
    PredefinedPathObject* path = nullptr;
    Random random{9};
};

TEST_F(BedWarsCompositionTest, TheTreeVariablesAreWrittenFromTheMapBeforeTheTreeStarts) {
    BedWarsBot* bot = Bot("Red");
    // The bot owns I2, so its enemies must be I0, I1 and I3, in the order of the island list.
    auto composition = Composition({{bot, islands[2]}}, {"Ann"});
    BotInstantiation<BedWarsBotComposer>(composition).InstantiateBot(*bot, Vector3(-6.5f, 1.9f, 2.5f));
    auto* tree = bot->CombatCharacter().GetComponent<BehaviorTree>();
    EXPECT_TRUE(tree->ExecutionStarted());
    EXPECT_EQ(bot->CombatCharacter().transform().Position(), Vector3(-6.5f, 1.9f, 2.5f))
        << "moved after composing";
    EXPECT_EQ(bot->BotComposer().Nickname(), "Ann");
    EXPECT_EQ(Value<Ref<GameObject>>(*bot, "_teamIsland").Get(), islands[2]);
    // A bot starts out on its own island, so the current island equals the team island.
    EXPECT_EQ(Value<Ref<GameObject>>(*bot, "_currentIsland").Get(), islands[2]);
    EXPECT_EQ(Value<Ref<GameObject>>(*bot, "_middleIsland").Get(), middle);
    std::vector<Ref<GameObject>> enemies = Value<std::vector<Ref<GameObject>>>(*bot, "_enemyTeamIslandList");
    EXPECT_EQ(enemies, (std::vector<Ref<GameObject>>{islands[0], islands[1], islands[3]}));
    EXPECT_EQ(Value<std::vector<Ref<GameObject>>>(*bot, "_sideIslandList"),
              std::vector<Ref<GameObject>>{sides[0]});
    const auto& nodes = Value<std::vector<TransformRef>>(*bot, "_middleIslandPointList");
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1].Get(), points[1]);
    EXPECT_EQ(Value<std::vector<Ref<PredefinedPathObject>>>(*bot, "_predefinedPathList"),
              std::vector<Ref<PredefinedPathObject>>{path});
    const auto& essentials = Value<std::shared_ptr<const BotEssensials>>(*bot, "_botEssensials");
    ASSERT_NE(essentials, nullptr);
    // Compares addresses: the essentials must refer to the scene's own team list, not to a copy
    // that would miss later changes.
    EXPECT_EQ(&essentials->TeamList(), parts.root->_teams.get());
}

TEST_F(BedWarsCompositionTest, ABotMissingFromTheMapHasNoIslandAndEveryIslandIsAnEnemy) {
    BedWarsBot* mapped = Bot("Mapped");
    BedWarsBot* missing = Bot("Missing");
    // The map is not empty but lacks the second bot, so the lookup itself has to cope with a bot
    // it does not find.
    auto composition = Composition({{mapped, islands[0]}}, {});
    BotInstantiation<BedWarsBotComposer>(composition).InstantiateBot(*missing, Vector3(-6.5f, 1.9f, 2.5f));
    EXPECT_EQ(missing->BotComposer().Nickname(), "") << "an empty list names nobody";
    EXPECT_FALSE(Value<Ref<GameObject>>(*missing, "_teamIsland"));
    EXPECT_FALSE(Value<Ref<GameObject>>(*missing, "_currentIsland"));
    // With no island of its own there is nothing to leave out, so all four count as enemies,
    // including I0, which belongs to the other bot.
    EXPECT_EQ(Value<std::vector<Ref<GameObject>>>(*missing, "_enemyTeamIslandList").size(), 4u);
}

TEST_F(BedWarsCompositionTest, MoreBotsThanNamesLeaveTheLastOnesUnnamed) {
    // One composition serves both bots. The first draw takes "Only" and the second finds the list
    // empty; a new composition for each bot would name them both.
    auto composition = Composition({}, {"Only"});
    std::vector<std::string> names;
    for (const char* name : {"B1", "B2"}) {
        BedWarsBot* bot = Bot(name);
        BotInstantiation<BedWarsBotComposer>(composition).InstantiateBot(*bot, Vector3(-6.5f, 1.9f, 2.5f));
        names.push_back(bot->BotComposer().Nickname());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Only", ""}));
}

TEST(SandboxCompositionTest, ASpawnedBotJoinsItsTeamAndItsTreeRunsWithItsEssentials) {
    Engine engine;
    Scene& scene = engine.GetScene();
    test::BridgeSceneParts parts = test::BuildBridgeScene(scene);
    auto assets = scenes::SandboxBotAssets::Load();
    const ItemsList& items = scene.FindObjectOfType<scenes::SceneItems>()->Items();
    auto teams = SandboxTeamList::CreateDefault();
    Random random(4);
    SandboxBotComposition composition(*parts.blocks, *teams, {"Kit"}, random);
    // The same instantiation is used for both teams, so nothing from the first bot may leak into
    // the second.
    BotInstantiation<SandboxBotComposer> instantiation(composition);
    for (SandboxTeamType team : {SandboxTeamType::PlayerEnemy, SandboxTeamType::Neutral}) {
        GameObject* rig = scenes::BuildSandboxBot(scene, team, items, *assets);
        auto* bot = rig->GetComponent<SandboxBot>();
        instantiation.InstantiateBot(*bot, Vector3(-6.5f, 1.9f, 1.5f));
        auto* tree = bot->CombatCharacter().GetComponent<BehaviorTree>();
        EXPECT_TRUE(tree->ExecutionStarted());
        // The variable holds a shared pointer, so this checks that the pointer inside it was
        // filled, not merely that the variable exists.
        EXPECT_NE(tree->GetVariableValue<std::shared_ptr<const BotEssensials>>("_botEssensials")->get(),
                  nullptr);
        ISandboxTeam* expected = nullptr;
        ASSERT_TRUE(teams->TryGetTeam(team, expected));
        ITeam* found = nullptr;
        ASSERT_TRUE(teams->TryFindCharacterTeam(bot->CombatCharacter(), found));
        // The team looked up by type and the team found through the character must be the same
        // object.
        EXPECT_EQ(found, expected);
        EXPECT_EQ(bot->CombatCharacter().transform().Position(), Vector3(-6.5f, 1.9f, 1.5f));
    }
    // A list without that team: the bot joins none.
    SandboxTeamList empty({});
    // Composing must still succeed with no teams and no names. The bot is simply left without
    // either.
    SandboxBotComposition lonely(*parts.blocks, empty, {}, random);
    GameObject* rig = scenes::BuildSandboxBot(scene, SandboxTeamType::Agressive, items, *assets);
    BotInstantiation<SandboxBotComposer>(lonely).InstantiateBot(*rig->GetComponent<SandboxBot>(),
                                                                Vector3(0, 3, 0));
    ITeam* none = nullptr;
    EXPECT_FALSE(empty.TryFindCharacterTeam(rig->GetComponent<SandboxBot>()->CombatCharacter(), none));
}

}  // namespace
}  // namespace vg
