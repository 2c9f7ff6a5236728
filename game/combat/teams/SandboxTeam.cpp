/*
 * Keeps two lists of addresses, members and friendly teams, each searched by identity and kept
 * free of duplicates by its add method. The pointers are only compared, not followed, and the team
 * owns none of them.
 */
#include "game/combat/teams/SandboxTeam.h"

#include <algorithm>

namespace vg {

bool SandboxTeam::HasCharacter(const ICombatCharacter& combatCharacter) const {
    return std::ranges::find(_characters, &combatCharacter) != _characters.end();
}

bool SandboxTeam::FriendlyTeam(const ITeam& team) const {
    return std::ranges::find(_friendlyTeams, &team) != _friendlyTeams.end();
}

void SandboxTeam::Add(ICombatCharacter& combatCharacter) {
    if (!HasCharacter(combatCharacter))
        _characters.push_back(&combatCharacter);
}

void SandboxTeam::AddFriendlyTeam(ISandboxTeam& team) {
    if (!FriendlyTeam(team))
        _friendlyTeams.push_back(&team);
}

}  // namespace vg
