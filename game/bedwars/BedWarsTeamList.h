// The BedWars teams in the order the match lists them, the player's among them.
#pragma once

#include <vector>

#include "game/bedwars/IBedWarsTeam.h"
#include "game/bedwars/IBedWarsTeamList.h"

namespace vg {

class BedWarsTeamList final : public IBedWarsTeamList {
public:
    // Borrowed for the scene's life; playerTeam is one of teams.
    BedWarsTeamList(std::vector<IBedWarsTeam*> teams, IBedWarsTeam* playerTeam);

    // Exactly one team is in play: no team in play is no game over.
    bool GameOver() const override;
    bool PlayerWin() const override;
    bool PlayerLose() const override;
    bool TryFindCharacterTeam(const ICombatCharacter& character, ITeam*& team) const override;

private:
    // The first team in play in list order, or null.
    IBedWarsTeam* FirstAlive() const;

    std::vector<IBedWarsTeam*> _teams;
    IBedWarsTeam* _playerTeam;
};

}  // namespace vg
