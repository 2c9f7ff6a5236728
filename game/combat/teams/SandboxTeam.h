// The Sandbox's teams: the player's own and the four bot attitudes, each with the teams it leaves
// alone.
#pragma once

#include <vector>

#include "game/combat/teams/ITeam.h"

namespace vg {

enum class SandboxTeamType { Player = 0, Neutral = 1, PlayerFriendly = 2, PlayerEnemy = 3, Agressive = 4 };

class ISandboxTeam : public ITeam {
public:
    virtual void Add(ICombatCharacter& combatCharacter) = 0;
    virtual void AddFriendlyTeam(ISandboxTeam& team) = 0;
};

class SandboxTeam final : public ISandboxTeam {
public:
    bool HasCharacter(const ICombatCharacter& combatCharacter) const override;
    bool FriendlyTeam(const ITeam& team) const override;
    void Add(ICombatCharacter& combatCharacter) override;
    void AddFriendlyTeam(ISandboxTeam& team) override;

private:
    std::vector<const ICombatCharacter*> _characters;
    std::vector<const ITeam*> _friendlyTeams;
};

}  // namespace vg
