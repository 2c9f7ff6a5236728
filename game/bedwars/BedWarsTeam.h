// One team's island in a BedWars match: its bed, its spawn point and colour. Every frame a dead
// member is brought back at the spawn point while the team is still in play.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/bedwars/IBedWarsTeam.h"

namespace vg {

class DelayedRespawn;
class ICombatCharacter;

class BedWarsTeam final : public Behaviour, public IBedWarsTeam {
public:
    // Scene data: the bed is the team's bed block, whose object goes when the block breaks.
    void Setup(Transform* spawnPoint, GameObject* bed, Color color);
    // Membership is fixed here; every member is moved to the spawn point. Both are borrowed for the
    // scene's life.
    void Initialize(const std::vector<ICombatCharacter*>& characters, DelayedRespawn& delayedRespawn);

    bool HasCharacter(const ICombatCharacter& character) const override;
    // BedWars teams have no allies: only the team itself.
    bool FriendlyTeam(const ITeam& team) const override { return &team == this; }
    bool Alive() const override;

    bool HasBed() const { return _bed.Get() != nullptr; }
    int AliveCharacters() const;
    int Characters() const { return static_cast<int>(_characters.size()); }
    Color GetColor() const { return _color; }
    const std::vector<ICombatCharacter*>& Members() const { return _characters; }
    Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    GameObject* Bed() const { return _bed.Get(); }

    void Update() override;

private:
    TransformRef _spawnPoint;
    Ref<GameObject> _bed;
    Color _color = Color::White();
    std::vector<ICombatCharacter*> _characters;
    DelayedRespawn* _delayedRespawn = nullptr;
};

}  // namespace vg
