/*
 * Holds the teams as an ordered list of type and owned team, checked in the constructor for null
 * teams and repeated types. Both lookups walk it from the front, clear the output first and report
 * success through the result. CreateDefault fills such a list, then links its teams through
 * TryGetTeam.
 */
#include "game/combat/teams/SandboxTeamList.h"

#include <string>

#include "engine/core/Errors.h"

namespace vg {

SandboxTeamList::SandboxTeamList(std::vector<Entry> teams) : _teams(std::move(teams)) {
    for (size_t i = 0; i < _teams.size(); ++i) {
        if (!_teams[i].second)
            throw NullReferenceException("teams");
        // Comparing with earlier entries only still covers each pair once; a second Player entry
        // throws with the key "0".
        for (size_t j = 0; j < i; ++j)
            if (_teams[j].first == _teams[i].first)
                throw DuplicateKeyException(std::to_string(static_cast<int>(_teams[i].first)));
    }
}

bool SandboxTeamList::TryFindCharacterTeam(const ICombatCharacter& character, ITeam*& team) const {
    team = nullptr;
    for (const auto& [type, candidate] : _teams)
        if (candidate->HasCharacter(character)) {
            team = candidate.get();
            return true;
        }
    return false;
}

bool SandboxTeamList::TryGetTeam(SandboxTeamType teamType, ISandboxTeam*& team) const {
    team = nullptr;
    for (const auto& [type, candidate] : _teams)
        if (type == teamType) {
            team = candidate.get();
            return true;
        }
    return false;
}

std::unique_ptr<SandboxTeamList> SandboxTeamList::CreateDefault() {
    using T = SandboxTeamType;
    std::vector<Entry> entries;
    for (T type : {T::Player, T::PlayerFriendly, T::Agressive, T::PlayerEnemy, T::Neutral})
        entries.emplace_back(type, std::make_unique<SandboxTeam>());
    auto list = std::make_unique<SandboxTeamList>(std::move(entries));
    auto team = [&list](T type) -> ISandboxTeam& {
        ISandboxTeam* found = nullptr;
        list->TryGetTeam(type, found);
        // The pointer is set for each call below, because the types asked for are among the five
        // put in the list above.
        return *found;
    };
    // Friendly bots leave the player and the peaceful alone; enemy bots hunt only the player;
    // neutral bots hunt no one; aggressive bots and the player hold no one friendly.
    for (T other : {T::Player, T::Neutral, T::PlayerFriendly})
        team(T::PlayerFriendly).AddFriendlyTeam(team(other));
    // Player is the one type left out. A team is not friendly to itself unless listed, so
    // PlayerEnemy has to appear here for enemy bots to spare each other.
    for (T other : {T::Neutral, T::PlayerFriendly, T::PlayerEnemy, T::Agressive})
        team(T::PlayerEnemy).AddFriendlyTeam(team(other));
    for (T other : {T::Player, T::Neutral, T::PlayerFriendly, T::PlayerEnemy, T::Agressive})
        team(T::Neutral).AddFriendlyTeam(team(other));
    return list;
}

}  // namespace vg
