// The BedWars match as a whole: over when exactly one team is left in play, won by the player when
// that team is the player's.
#pragma once

#include "game/combat/teams/ITeam.h"

namespace vg {

class IBedWarsTeamList : public ITeamList {
public:
    virtual bool GameOver() const = 0;
    virtual bool PlayerLose() const = 0;
};

}  // namespace vg
