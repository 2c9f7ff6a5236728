// The Sandbox's five teams: who leaves whom alone, and finding a character's team.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/combat/life/ICombatCharacter.h"
#include "game/combat/teams/SandboxTeamList.h"

namespace vg {
namespace {

// Does nothing, because the teams tell characters apart by identity and these tests need just
// distinct objects.
struct Dummy final : ICombatCharacter {
    bool Alive() const override { return true; }
    void Hit(int, Vector3) override {}
    void Move(Vector3) override {}
    void Revive() override {}
    void Destroy() override {}
};

using T = SandboxTeamType;
// This order is the column order of the friendship table below, so the two must change together.
constexpr T Types[] = {T::Player, T::Neutral, T::PlayerFriendly, T::PlayerEnemy, T::Agressive};

// The result is dereferenced, so ask just for types the list holds.
ISandboxTeam& TeamOf(const ISandboxTeamList& list, T type) {
    ISandboxTeam* team = nullptr;
    EXPECT_TRUE(list.TryGetTeam(type, team));
    return *team;
}

TEST(TeamsTest, EachSandboxTeamHoldsTheTeamsItsAttitudeLeavesAlone) {
    // Row: the team asked; columns in the order of Types; 1 = friendly (not a target).
    struct Row {
        T team;
        int friendly[5];
    };
    // Friendship runs one way: PlayerFriendly leaves Player alone (first column 1), while Player's
    // own row is all 0. Player and Agressive do not even spare their own team.
    const Row table[] = {
        {T::Player, {0, 0, 0, 0, 0}},      {T::PlayerFriendly, {1, 1, 1, 0, 0}},
        {T::PlayerEnemy, {0, 1, 1, 1, 1}}, {T::Agressive, {0, 0, 0, 0, 0}},
        {T::Neutral, {1, 1, 1, 1, 1}},
    };
    auto list = SandboxTeamList::CreateDefault();
    for (const Row& row : table)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(TeamOf(*list, row.team).FriendlyTeam(TeamOf(*list, Types[i])), row.friendly[i] == 1)
                << static_cast<int>(row.team) << " towards " << i;
    EXPECT_TRUE(list->PlayerWin());
}

TEST(TeamsTest, ACharacterIsFoundInTheFirstTeamHoldingItAndNowhereWhenInNone) {
    auto list = SandboxTeamList::CreateDefault();
    Dummy player, bot, loner;
    TeamOf(*list, T::Player).Add(player);
    TeamOf(*list, T::Player).Add(player);  // no duplicates
    TeamOf(*list, T::PlayerEnemy).Add(bot);
    TeamOf(*list, T::Neutral).Add(bot);
    ITeam* team = nullptr;
    ASSERT_TRUE(list->TryFindCharacterTeam(player, team));
    EXPECT_EQ(team, &TeamOf(*list, T::Player));
    // Insertion order puts PlayerEnemy before Neutral.
    ASSERT_TRUE(list->TryFindCharacterTeam(bot, team));
    // Compared by address, as the list must hand out the very team it holds and not a copy.
    EXPECT_EQ(team, &TeamOf(*list, T::PlayerEnemy));
    EXPECT_FALSE(list->TryFindCharacterTeam(loner, team));
    // A failed search also clears the result, which still held the bot's team from the search
    // before.
    EXPECT_EQ(team, nullptr);

    SandboxTeamList partial({});
    ISandboxTeam* missing = nullptr;
    EXPECT_FALSE(partial.TryGetTeam(T::Player, missing));
    EXPECT_EQ(missing, nullptr);
    // Filled one by one because unique_ptr cannot be copied out of an initializer list.
    std::vector<SandboxTeamList::Entry> twice;
    twice.emplace_back(T::Neutral, std::make_unique<SandboxTeam>());
    twice.emplace_back(T::Neutral, std::make_unique<SandboxTeam>());
    EXPECT_THROW(SandboxTeamList{std::move(twice)}, DuplicateKeyException);
}

}  // namespace
}  // namespace vg
