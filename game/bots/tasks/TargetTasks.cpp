/*
 * Decides which characters the closest-target search may pick, and checks or attacks the one held.
 * The search in the header calls IgnoreFoundObject on each character it finds and skips those that
 * return true. The other tasks read their character through a weak reference, so a destroyed one
 * gives Failure.
 */
#include "game/bots/tasks/TargetTasks.h"

#include "game/bots/BotEssensials.h"
#include "game/bots/IBotInputMimic.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/ITeam.h"

namespace vg {

// If the teams cannot be looked up, the found character stays a candidate; only the bot itself is
// ruled out without them.
bool FindClosestCombatCharacter::IgnoreFoundObject(CombatCharacter& found) {
    CombatCharacter* self = SelfCombatCharacter.Value().Get();
    if (&found == self)
        return true;
    const vg::BotEssensials* essentials = BotEssensials.Value().get();
    if (!essentials || !self)
        return false;
    ITeam* ownTeam = nullptr;
    ITeam* otherTeam = nullptr;
    if (!essentials->TeamList().TryFindCharacterTeam(*self, ownTeam) ||
        !essentials->TeamList().TryFindCharacterTeam(found, otherTeam))
        return false;
    return ownTeam->FriendlyTeam(*otherTeam);
}

TaskStatus AttackTarget::OnUpdate() {
    const vg::BotEssensials* essentials = BotEssensials.Value().get();
    if (!essentials || !Target.Value())
        return TaskStatus::Failure;
    // Neither range nor the target's life is checked here; a tree tests those with InAttackRange
    // and TargetCombatCharacterAlive.
    essentials->InputMimic().TryAttack();
    return TaskStatus::Success;
}

TaskStatus InAttackRange::OnUpdate() {
    CombatCharacter* target = Target.Value().Get();
    if (!target)
        return TaskStatus::Failure;
    float distance = Vector3::Distance(target->transform().Position(), Owner().transform().Position());
    return distance <= AttackRange.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus Alive::OnUpdate() {
    CombatCharacter* self = SelfCombatCharacter.Value().Get();
    return self && self->Alive() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus TargetCombatCharacterAlive::OnUpdate() {
    CombatCharacter* target = Target.Value().Get();
    return target && target->Alive() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace vg
