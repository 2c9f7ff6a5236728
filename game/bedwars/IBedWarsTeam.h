// A BedWars team as the match, the bots and the interface see it: a team of the shared contract
// that is in play while it still has its bed or a living member.
#pragma once

#include "game/combat/teams/ITeam.h"

namespace vg {

class IBedWarsTeam : public ITeam {
public:
    virtual bool Alive() const = 0;
};

}  // namespace vg
