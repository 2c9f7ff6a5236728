/*
 * Decides the match by asking the teams afresh on each call, so no result is stored and nothing
 * has to be notified when a team falls. Winning and losing both rest on GameOver, which makes
 * FirstAlive the sole survivor.
 */
#include "game/bedwars/BedWarsTeamList.h"

#include <algorithm>
#include <utility>

namespace vg {

BedWarsTeamList::BedWarsTeamList(std::vector<IBedWarsTeam*> teams, IBedWarsTeam* playerTeam)
    : _teams(std::move(teams)), _playerTeam(playerTeam) {}

bool BedWarsTeamList::GameOver() const {
    return std::count_if(_teams.begin(), _teams.end(), [](IBedWarsTeam* t) { return t->Alive(); }) == 1;
}

IBedWarsTeam* BedWarsTeamList::FirstAlive() const {
    auto it = std::find_if(_teams.begin(), _teams.end(), [](IBedWarsTeam* t) { return t->Alive(); });
    return it == _teams.end() ? nullptr : *it;
}

bool BedWarsTeamList::PlayerWin() const {
    return GameOver() && FirstAlive() == _playerTeam;
}

// With the player's team out and two others in play the count is 2, so this is still false.
bool BedWarsTeamList::PlayerLose() const {
    return GameOver() && FirstAlive() != _playerTeam;
}

// The out parameter is cleared first, so it is null whenever the result is false.
bool BedWarsTeamList::TryFindCharacterTeam(const ICombatCharacter& character, ITeam*& team) const {
    team = nullptr;
    for (IBedWarsTeam* candidate : _teams)
        if (candidate->HasCharacter(character)) {
            team = candidate;
            return true;
        }
    return false;
}

}  // namespace vg
