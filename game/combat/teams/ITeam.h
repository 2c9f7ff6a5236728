// Who belongs with whom: a team holds characters and says which teams it leaves alone; the team
// list finds a character's team and tells whether the player has won.
#pragma once

namespace vg {

class ICombatCharacter;

class ITeam {
public:
    virtual ~ITeam() = default;
    virtual bool HasCharacter(const ICombatCharacter& combatCharacter) const = 0;
    // Whether this team holds team as friendly; friendliness runs one way.
    virtual bool FriendlyTeam(const ITeam& team) const = 0;
};

class ITeamList {
public:
    virtual ~ITeamList() = default;
    virtual bool PlayerWin() const = 0;
    virtual bool TryFindCharacterTeam(const ICombatCharacter& character, ITeam*& team) const = 0;
};

}  // namespace vg
