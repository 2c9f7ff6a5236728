/*
 * Brings a team's dead members back to its spawn point for as long as the team is in play. Setup
 * supplies the scene objects, Initialize the members and the respawner, and Update does nothing
 * before Initialize has run. Whether the bed stands is read from its Ref, so the bed object going
 * away is what changes HasBed and, through it, Alive.
 */
#include "game/bedwars/BedWarsTeam.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {

void BedWarsTeam::Setup(Transform* spawnPoint, GameObject* bed, Color color) {
    _spawnPoint = TransformRef(spawnPoint);
    _bed = Ref<GameObject>(bed);
    _color = color;
}

void BedWarsTeam::Initialize(const std::vector<ICombatCharacter*>& characters,
                             DelayedRespawn& delayedRespawn) {
    _characters = characters;
    _delayedRespawn = &delayedRespawn;
    if (Transform* spawn = _spawnPoint.Get())
        for (ICombatCharacter* character : _characters)
            character->Move(spawn->Position());
}

bool BedWarsTeam::HasCharacter(const ICombatCharacter& character) const {
    return std::find(_characters.begin(), _characters.end(), &character) != _characters.end();
}

int BedWarsTeam::AliveCharacters() const {
    return static_cast<int>(std::count_if(_characters.begin(), _characters.end(),
                                          [](ICombatCharacter* c) { return c->Alive(); }));
}

bool BedWarsTeam::Alive() const {
    return HasBed() || AliveCharacters() > 0;
}

void BedWarsTeam::Update() {
    if (!_delayedRespawn || !Alive())
        return;
    Transform* spawn = _spawnPoint.Get();
    if (!spawn)
        return;
    // Asked again on every frame a member stays dead: no timer is kept here, so the wait is left
    // to DelayedRespawn.
    for (ICombatCharacter* character : _characters)
        if (!character->Alive())
            _delayedRespawn->Respawn(*character, spawn->Position());
}

}  // namespace vg
