// BedWars teams and the match: respawn while a team is in play, out when the bed is gone and no
// member lives, game over with one team left, and the team panels that show it.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "game/bedwars/BedWarsTeam.h"
#include "game/bedwars/BedWarsTeamList.h"
#include "game/bedwars/BedWarsTeamsView.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {
namespace {

// A character reduced to what the teams need. A hit of any strength kills it, Move records where
// it was put, and the revival count shows whether a respawn took place. Destroy does nothing
// because the tests keep members as local variables.
struct Member final : ICombatCharacter {
    bool Alive() const override { return alive; }
    void Hit(int, Vector3) override { alive = false; }
    void Move(Vector3 position) override { at = position; }
    void Revive() override {
        alive = true;
        ++revivals;
    }
    void Destroy() override {}
    bool alive = true;
    Vector3 at;
    int revivals = 0;
};

// An empty behaviour, needed because DelayedRespawn is built from a reference to a component in
// the scene.
class Timers final : public Behaviour {};

class BedWarsTeamsTest : public ::testing::Test {
protected:
    static constexpr float Delay = 1.5f;

    BedWarsTeamsTest() {
        respawn =
            std::make_unique<DelayedRespawn>(*scene.CreateGameObject("Roots")->AddComponent<Timers>(), Delay);
    }

    // A team whose island lies at x, with its bed and the given members.
    BedWarsTeam* Team(float x, std::vector<ICombatCharacter*> members, bool withBed = true) {
        GameObject* island = scene.CreateGameObject("Island");
        island->transform().SetPosition(Vector3(x, 0, 0));
        GameObject* spawn = scene.CreateGameObject("Spawn", &island->transform());
        // This is a world position, and the tests expect members at exactly (x, 2, 1).
        spawn->transform().SetPosition(Vector3(x, 2, 1));
        GameObject* bed = withBed ? scene.CreateGameObject("Bed", &island->transform()) : nullptr;
        auto* team = island->AddComponent<BedWarsTeam>();
        // Setup has to come before Initialize, which moves the members to the spawn point given
        // here.
        team->Setup(&spawn->transform(), bed, Color::FromRgb(200, 40, 40));
        team->Initialize(members, *respawn);
        return team;
    }
    void BreakBed(BedWarsTeam& team) {
        // The bed is gone only at the end of a frame, so one is run before the caller asks the
        // team about it.
        scene.Destroy(team.Bed());
        engine.RunFrame();
    }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, since the cast alone
    // would turn 11.99 into 11.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

    // The order of these fields matters: scene refers into engine, and respawn, declared last, is
    // destroyed while the scene still exists.
    Engine engine;
    Scene& scene = engine.GetScene();
    std::unique_ptr<DelayedRespawn> respawn;
};

TEST_F(BedWarsTeamsTest, AMemberKilledWhileTheBedStandsComesBackAtTheSpawnPointAfterTheDelay) {
    Member bot;
    BedWarsTeam* team = Team(10, {&bot});
    EXPECT_EQ(bot.at, Vector3(10, 2, 1)) << "members start at the spawn point";
    // Moved far away first, so that the position checked at the end can only come from the
    // respawn.
    bot.at = Vector3(50, -30, 50);
    bot.Hit(100, {});
    // 1.4 seconds are 84 frames, short of the 90 the delay takes. The 12 frames that follow reach
    // 96, past the due time.
    Seconds(Delay - 0.1f);
    EXPECT_FALSE(bot.alive);
    EXPECT_TRUE(team->Alive()) << "the bed keeps the team in play";
    Seconds(0.2f);
    EXPECT_TRUE(bot.alive);
    EXPECT_EQ(bot.revivals, 1);
    EXPECT_EQ(bot.at, Vector3(10, 2, 1));
}

TEST_F(BedWarsTeamsTest, WithTheBedGoneTheLastMemberStaysDeadAndTheTeamIsOut) {
    Member player, red, blue;
    BedWarsTeam* playerTeam = Team(0, {&player});
    BedWarsTeam* redTeam = Team(10, {&red});
    BedWarsTeam* blueTeam = Team(20, {&blue});
    BedWarsTeamList list({playerTeam, redTeam, blueTeam}, playerTeam);
    // The bed must go before the hit, because a member killed while it stands is due to come back.
    BreakBed(*redTeam);
    EXPECT_FALSE(redTeam->HasBed());
    EXPECT_TRUE(redTeam->Alive()) << "a living member keeps it in play";
    red.Hit(100, {});
    // Twice the delay, so that a respawn started by mistake would have shown by now.
    Seconds(Delay * 2);
    EXPECT_FALSE(red.alive);
    EXPECT_EQ(red.revivals, 0);
    EXPECT_FALSE(redTeam->Alive());
    EXPECT_FALSE(list.GameOver()) << "two teams are still in play";
    BreakBed(*blueTeam);
    blue.Hit(100, {});
    Seconds(Delay * 2);
    EXPECT_TRUE(list.GameOver());
    // Both other teams have lost bed and member, which leaves the player's team as the single one
    // in play.
    EXPECT_TRUE(list.PlayerWin());
    EXPECT_FALSE(list.PlayerLose());
}

TEST_F(BedWarsTeamsTest, TheMatchIsOverWithExactlyOneTeamInPlay) {
    // Which teams are in play, by bed and living member, and what the list answers.
    struct Case {
        // Index 0 is the player's team in both arrays.
        bool bed[3];
        bool alive[3];
        bool gameOver, playerWin, playerLose;
    };
    // A team is in play with a bed or a living member, and the match is over when exactly one is.
    // In the last row the player's team has a member but no bed and the other two have beds but no
    // members, so all three are in play and the game goes on. With nobody in play the match
    // doesn't count as over, and the player neither wins nor loses.
    const Case cases[] = {
        {{true, true, true}, {true, true, true}, false, false, false},
        {{true, false, false}, {true, false, false}, true, true, false},
        {{false, false, true}, {false, false, false}, true, false, true},     // only a bot team left
        {{false, false, false}, {false, true, false}, true, false, true},     // its member, no bed
        {{false, false, false}, {false, false, false}, false, false, false},  // nobody: no winner
        {{false, true, true}, {true, false, false}, false, false, false},
    };
    // Outlive every pending respawn.
    Member all[std::size(cases)][3];
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        // Each case has its own members, so a respawn left over from one case can't revive a
        // member of the next.
        Member* members = all[k];
        std::vector<BedWarsTeam*> teams;
        for (int i = 0; i < 3; ++i)
            teams.push_back(Team(static_cast<float>(i) * 10, {&members[i]}));
        for (int i = 0; i < 3; ++i) {
            if (!c.bed[i])
                scene.Destroy(teams[i]->Bed());
            // The flag is set directly, without a Hit, after Team() has placed the member.
            members[i].alive = c.alive[i];
        }
        // Destroyed at the frame's end; no respawn is due within one frame.
        engine.RunFrame();
        // Built after the frame, when the destroyed beds are really gone.
        BedWarsTeamList list({teams[0], teams[1], teams[2]}, teams[0]);
        EXPECT_EQ(list.GameOver(), c.gameOver);
        EXPECT_EQ(list.PlayerWin(), c.playerWin);
        EXPECT_EQ(list.PlayerLose(), c.playerLose);
        for (BedWarsTeam* team : teams)
            scene.Destroy(&team->gameObject());
        engine.RunFrame();
    }
}

TEST_F(BedWarsTeamsTest, TeamsHaveNoAlliesAndACharacterOfNoTeamIsFoundNowhere) {
    Member player, bot, stranger;
    BedWarsTeam* playerTeam = Team(0, {&player});
    BedWarsTeam* botTeam = Team(10, {&bot});
    BedWarsTeam* empty = Team(20, {});
    BedWarsTeamList list({playerTeam, botTeam, empty}, playerTeam);
    EXPECT_TRUE(playerTeam->FriendlyTeam(*playerTeam));
    EXPECT_FALSE(playerTeam->FriendlyTeam(*botTeam));
    EXPECT_FALSE(botTeam->FriendlyTeam(*playerTeam));
    ITeam* found = nullptr;
    ASSERT_TRUE(list.TryFindCharacterTeam(bot, found));
    EXPECT_EQ(found, botTeam);
    // found still holds the bot's team here, so the null checked next shows that a failed search
    // clears it.
    EXPECT_FALSE(list.TryFindCharacterTeam(stranger, found));
    EXPECT_EQ(found, nullptr);
    // A team without members is in play only while its bed stands.
    EXPECT_TRUE(empty->Alive());
    BreakBed(*empty);
    EXPECT_FALSE(empty->Alive());
}

TEST_F(BedWarsTeamsTest, APanelShowsEveryMemberWhileTheBedStandsThenTheLivingOnes) {
    Member first, second;
    BedWarsTeam* team = Team(0, {&first, &second});
    Canvas* canvas = ui::CreateCanvas(scene, "Hud");
    Image* background = ui::CreateImage("Team", canvas->gameObject());
    Text* count = ui::CreateText("Count", canvas->gameObject(), "");
    auto alive = MakeRoundedRectSprite(16, 4);
    auto dead = MakeRoundedRectSprite(16, 2);
    // The sprite follows the bed and not the members: the first one is shown while the bed stands,
    // the second once it is gone.
    canvas->gameObject().AddComponent<BedWarsTeamsView>()->Setup(alive, dead, {{team, background, count}});
    first.Hit(100, {});
    engine.RunFrame();
    EXPECT_EQ(count->GetText(), "2") << "while the bed stands the count is every member";
    EXPECT_EQ(background->Sprite(), alive);
    EXPECT_EQ(background->GetColor(), team->GetColor());
    // The first member has to be back before the bed breaks, otherwise it would stay dead and the
    // next count would be 1 instead of 2.
    Seconds(Delay + 0.1f);
    BreakBed(*team);
    // BreakBed's own frame removes the bed at its end, so another frame lets the view see the
    // change.
    engine.RunFrame();
    EXPECT_EQ(count->GetText(), "2");
    EXPECT_EQ(background->Sprite(), dead);
    second.Hit(100, {});
    engine.RunFrame();
    EXPECT_EQ(count->GetText(), "1");
    first.Hit(100, {});
    engine.RunFrame();
    EXPECT_EQ(count->GetText(), "0");
    EXPECT_FALSE(team->Alive());
}

}  // namespace
}  // namespace vg
