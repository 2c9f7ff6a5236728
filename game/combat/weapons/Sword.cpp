/*
 * Melee swings gated by one flag. Setup checks and stores the settings, Update counts the
 * cool-down and raises the flag, and Attack refuses to run until it is up. A swing first gathers
 * its targets from a physics overlap, then hits them and lowers the flag, which sets Update
 * counting again.
 */
#include "game/combat/weapons/Sword.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {

void Sword::Setup(const Settings& settings) {
    auto bad = [](float v) { return !std::isfinite(v) || v < 0; };
    // Every check comes before the assignment, so a refused value leaves the old settings whole.
    if (settings.damage < 0)
        throw ArgumentOutOfRangeException("damage");
    if (bad(settings.attackRadius))
        throw ArgumentOutOfRangeException("attackRadius");
    if (!std::isfinite(settings.attackForce))
        throw ArgumentOutOfRangeException("attackForce");
    if (bad(settings.attackDelay))
        throw ArgumentOutOfRangeException("attackDelay");
    _settings = settings;
}

void Sword::Update() {
    if (_canAttack)
        return;
    _elapsedTime += scene().Context().time->DeltaTime();
    if (_elapsedTime >= _settings.attackDelay) {
        // Time past the delay is dropped: with a 0.5 s delay and 0.2 s frames the sword is ready
        // at 0.6 s.
        _elapsedTime = 0;
        _canAttack = true;
    }
}

int Sword::Attack(std::span<const ICombatCharacter* const> without) {
    if (!_canAttack)
        throw InvalidOperationException();
    std::array<Collider*, HitBufferSize> buffer{};
    int found = scene().Context().physics->OverlapSphere(transform().Position(), _settings.attackRadius,
                                                         buffer, _settings.attackLayers);
    // Finding no collider leaves the flag up, so such a swing costs no cool-down; one that finds
    // only excluded characters does.
    if (found == 0)
        return 0;
    // Not de-duplicated: a character with two colliders in reach takes two hits.
    std::vector<ICombatCharacter*> targets;
    for (int i = 0; i < found; ++i) {
        auto* character = buffer[i]->gameObject().GetComponent<ICombatCharacter>();
        if (character && std::ranges::find(without, character) == without.end())
            targets.push_back(character);
    }
    int killed = 0;
    for (ICombatCharacter* target : targets) {
        target->Hit(_settings.damage, Vector3(0, _settings.attackForce, 0));
        if (!target->Alive())
            ++killed;
    }
    _canAttack = false;
    return killed;
}

}  // namespace vg
