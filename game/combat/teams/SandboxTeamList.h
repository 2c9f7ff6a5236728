// The Sandbox's five teams in a fixed order; a character's team is the first one holding it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/combat/teams/SandboxTeam.h"

namespace vg {

class ISandboxTeamList : public ITeamList {
public:
    virtual bool TryGetTeam(SandboxTeamType teamType, ISandboxTeam*& team) const = 0;
};

class SandboxTeamList final : public ISandboxTeamList {
public:
    using Entry = std::pair<SandboxTeamType, std::unique_ptr<ISandboxTeam>>;
    // Entries keep their order; a type given twice is a duplicate key.
    explicit SandboxTeamList(std::vector<Entry> teams);

    // Nothing in the Sandbox is won.
    bool PlayerWin() const override { return true; }
    bool TryFindCharacterTeam(const ICombatCharacter& character, ITeam*& team) const override;
    bool TryGetTeam(SandboxTeamType teamType, ISandboxTeam*& team) const override;

    // The Sandbox's own list: Player, PlayerFriendly, Agressive, PlayerEnemy, Neutral, with the
    // friendliness each attitude shows.
    static std::unique_ptr<SandboxTeamList> CreateDefault();

private:
    std::vector<Entry> _teams;
};

}  // namespace vg
