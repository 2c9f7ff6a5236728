/*
 * Builds a flat course scene for combat tests, then adds two trigger boxes across the player's
 * path along +z: a damaging trap and, beyond it, a death zone. The course's own respawn component
 * is switched off, and a per-frame behaviour takes over, handing the dead player to a delayed
 * respawn.
 */
#include "tests/scenes/CombatYard.h"

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DeathZone.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/life/TrapTrigger.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/RespawnOnCheckPoints.h"
#include "game/frame/composition/GameLayers.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::test {

namespace {

// Brings the player back at the spawn while it is dead, as a mode's combat root does.
class YardRespawn final : public Behaviour {
public:
    void Setup(CombatCharacter& player, Vector3 spawn) {
        _player = &player;
        _spawn = spawn;
        _respawn = std::make_unique<DelayedRespawn>(*this, CombatYard::RespawnDelay);
    }
    void Update() override {
        CombatCharacter* player = _player.Get();
        // Runs again on each frame the player stays dead, so the wait is tracked by _respawn and
        // not here.
        if (player && !player->Alive())
            _respawn->Respawn(*player, _spawn);
    }

private:
    Ref<CombatCharacter> _player;
    Vector3 _spawn;
    std::unique_ptr<DelayedRespawn> _respawn;
};

GameObject* Volume(Scene& scene, const char* name, float nearZ, float farZ) {
    GameObject* volume = scene.CreateGameObject(name);
    volume->SetLayer(GameLayers::Triggers);
    // The box is centred between its edges: the trap's 4.5 and 8.5 give centre z 6.5 and length 4.
    // In height it spans y 1 to 3, starting at the feet.
    volume->transform().SetPosition(Vector3(0.5f, CombatYard::Spawn.y + 1, (nearZ + farZ) * 0.5f));
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(Vector3(8, 2, farZ - nearZ));
    box->SetIsTrigger(true);
    return volume;
}

}  // namespace

void BuildCombatYard(Scene& scene, GameServices& services) {
    CourseLayout layout;
    layout.spawn = CombatYard::Spawn;
    // Blocks in cell row 0 have their top at y = 1, the height of the spawn.
    layout.boxes.push_back({"grass", Vector3Int(-12, 0, -12), Vector3Int(12, 0, 24)});
    scenes::BuildCourseScene(scene, services, layout, false);

    Volume(scene, "Trap", CombatYard::TrapNear, CombatYard::TrapFar)
        ->AddComponent<TrapTrigger>()
        ->Setup(CombatYard::TrapDamage, CombatYard::TrapDelay);
    Volume(scene, "DeathZone", CombatYard::DeathNear, CombatYard::DeathFar)->AddComponent<DeathZone>();

    // The yard brings the player back after a delay, in place of the course's respawn at once.
    scene.FindObjectOfType<RespawnOnCheckPoints>()->SetEnabled(false);
    auto* player = scene.FindObjectOfType<CombatCharacter>();
    // Spawn marks the feet, so half the player's height is added to get the body's centre.
    scene.CreateGameObject("Respawn")->AddComponent<YardRespawn>()->Setup(
        *player, CombatYard::Spawn + Vector3(0, scenes::PlayerHeight * 0.5f, 0));
}

}  // namespace vg::test
