/*
 * Fills a task registry with the kinds of value a bot's behaviour tree works with and the tasks it
 * can run. Kinds are registered first, then actions, then conditions. A field ties a text name to
 * a member of the task's type, and fields that a task sets are marked Write. Tasks do not call
 * each other here; they fit together through fields, one writing a target, path or island that
 * another reads.
 */
#include "game/bots/tasks/BotTasks.h"

#include "engine/services/bt/TaskRegistry.h"
#include "game/bots/BotEssensials.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPath.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/bots/tasks/IslandTasks.h"
#include "game/bots/tasks/MovementTasks.h"
#include "game/bots/tasks/TargetTasks.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/items/generators/ResourceGenerator.h"

namespace vg {

// The text names stand apart from the C++ names: renaming a task or member leaves its registered
// name unchanged until the string is edited too.
void RegisterBotTasks(TaskRegistry& registry) {
    using R = FieldUse;
    // The same type the composer uses when it sets this variable, so the two must change together.
    // Holders share one object and cannot alter it through this pointer.
    registry.AddKind<std::shared_ptr<const BotEssensials>>("BotEssensials");
    // The function finds the component on the owner object, so the value can come from the bot
    // itself. The empty braces only fill the argument before it.
    registry.AddKind<Ref<CombatCharacter>>("CombatCharacter", {}, [](GameObject& owner) {
        return Ref<CombatCharacter>(owner.GetComponent<CombatCharacter>());
    });
    registry.AddKind<Ref<PathMovement>>("PathMovement", {}, [](GameObject& owner) {
        return Ref<PathMovement>(owner.GetComponent<PathMovement>());
    });
    // A path is a plain value with no place in the scene, so it is shared by pointer; the path
    // object in the next kind is a component and is held by Ref.
    registry.AddKind<std::shared_ptr<const PredefinedPath>>("PredefinedPath");
    registry.AddKind<Ref<PredefinedPathObject>>("PredefinedPathObject");
    registry.AddKind<Ref<ResourceGenerator>>("ResourceGenerator");
    // The list is a kind of its own, registered apart from the single reference.
    registry.AddKind<std::vector<Ref<PredefinedPathObject>>>("PredefinedPathObjectList");

    registry.AddTask<AttackTarget>("AttackTarget", TaskCategory::Action)
        .Field("Target", &AttackTarget::Target)
        .Field("BotEssensials", &AttackTarget::BotEssensials);
    // The three island choosers differ in what they read but all write a TargetIsland, so a tree
    // can swap one for another without touching the tasks that read it.
    registry.AddTask<ChooseEnemyTeamIsland>("ChooseEnemyTeamIsland", TaskCategory::Action)
        .Field("EnemyTeamIsland", &ChooseEnemyTeamIsland::EnemyTeamIsland)
        .Field("TargetIsland", &ChooseEnemyTeamIsland::TargetIsland, R::Write);
    registry.AddTask<ChooseMiddleIsland>("ChooseMiddleIsland", TaskCategory::Action)
        .Field("MiddleIsland", &ChooseMiddleIsland::MiddleIsland)
        .Field("TargetIsland", &ChooseMiddleIsland::TargetIsland, R::Write);
    // Reads a list of islands, where the two choosers above read a single one.
    registry.AddTask<ChooseSideIsland>("ChooseSideIsland", TaskCategory::Action)
        .Field("SideIslandList", &ChooseSideIsland::SideIslandList)
        .Field("TargetIsland", &ChooseSideIsland::TargetIsland, R::Write);
    // Its output has the name and role of the input that MoveTowardsPosition reads, so choosing
    // and walking stay separate tasks.
    registry.AddTask<ChooseRandomPosition>("ChooseRandomPosition", TaskCategory::Action)
        .Field("Positions", &ChooseRandomPosition::Positions)
        .Field("TargetPosition", &ChooseRandomPosition::TargetPosition, R::Write);
    // Besides the radius and layer mask, this search takes the bot's own character and essentials,
    // two inputs the generator search below does without.
    registry.AddTask<FindClosestCombatCharacter>("FindClosestCombatCharacter", TaskCategory::Action)
        .Field("Radius", &FindClosestCombatCharacter::Radius)
        .Field("ClosestObject", &FindClosestCombatCharacter::ClosestObject, R::Write)
        .Field("LayerMask", &FindClosestCombatCharacter::LayerMask)
        .Field("BotEssensials", &FindClosestCombatCharacter::BotEssensials)
        .Field("SelfCombatCharacter", &FindClosestCombatCharacter::SelfCombatCharacter);
    registry.AddTask<FindClosestResourceGenerator>("FindClosestResourceGenerator", TaskCategory::Action)
        .Field("Radius", &FindClosestResourceGenerator::Radius)
        .Field("ClosestObject", &FindClosestResourceGenerator::ClosestObject, R::Write)
        .Field("LayerMask", &FindClosestResourceGenerator::LayerMask);
    // Declares two outputs, a path and a position. The path is what MoveAlongPredefinedPath takes,
    // and the position suits MoveTowardsPosition.
    registry.AddTask<FindIslandPath>("FindIslandPath", TaskCategory::Action)
        .Field("CurrentIsland", &FindIslandPath::CurrentIsland)
        .Field("TargetIsland", &FindIslandPath::TargetIsland)
        .Field("PredefinedPathObjectList", &FindIslandPath::PredefinedPathObjectList)
        .Field("PredefinedPath", &FindIslandPath::PredefinedPath, R::Write)
        .Field("TargetPosition", &FindIslandPath::TargetPosition, R::Write);
    registry.AddTask<MoveAlongPredefinedPath>("MoveAlongPredefinedPath", TaskCategory::Action)
        .Field("PathMovement", &MoveAlongPredefinedPath::PathMovement)
        .Field("PredefinedPath", &MoveAlongPredefinedPath::PredefinedPath);
    // The two moves toward an object name their movement field PathMovementExecutor, while the
    // other moves say PathMovement; the names are not interchangeable.
    registry.AddTask<MoveTowardsCombatCharacter>("MoveTowardsCombatCharacter", TaskCategory::Action)
        .Field("Target", &MoveTowardsCombatCharacter::Target)
        .Field("PathMovementExecutor", &MoveTowardsCombatCharacter::PathMovementExecutor);
    registry.AddTask<MoveTowardsResourceGenerator>("MoveTowardsResourceGenerator", TaskCategory::Action)
        .Field("Target", &MoveTowardsResourceGenerator::Target)
        .Field("PathMovementExecutor", &MoveTowardsResourceGenerator::PathMovementExecutor);
    registry.AddTask<MoveTowardsPosition>("MoveTowardsPosition", TaskCategory::Action)
        .Field("TargetPosition", &MoveTowardsPosition::TargetPosition)
        .Field("PathMovement", &MoveTowardsPosition::PathMovement);
    // Its one field is an output, so it changes the position without declaring any input.
    // PositionTargetExists is the matching test.
    registry.AddTask<NullifyTargetPosition>("NullifyTargetPosition", TaskCategory::Action)
        .Field("TargetPosition", &NullifyTargetPosition::TargetPosition, R::Write);
    // Five fields are written, and the essentials, team island and path movement are only read. A
    // new target that a reset should forget needs a Write field here too. The predefined path is
    // not among the fields, so a reset does not declare a change to it.
    registry.AddTask<Reset>("Reset", TaskCategory::Action)
        .Field("BotEssensials", &Reset::BotEssensials)
        .Field("CurrentIsland", &Reset::CurrentIsland, R::Write)
        .Field("TeamIsland", &Reset::TeamIsland)
        .Field("TargetCombatCharacter", &Reset::TargetCombatCharacter, R::Write)
        .Field("TargetPosition", &Reset::TargetPosition, R::Write)
        .Field("TargetIsland", &Reset::TargetIsland, R::Write)
        .Field("SharedResourceGenerator", &Reset::SharedResourceGenerator, R::Write)
        .Field("PathMovement", &Reset::PathMovement);
    // The direction matters: the target island is read and the current one written. Only this task
    // and Reset declare CurrentIsland as written.
    registry.AddTask<SetCurrentIsland>("SetCurrentIsland", TaskCategory::Action)
        .Field("CurrentIsland", &SetCurrentIsland::CurrentIsland, R::Write)
        .Field("TargetIsland", &SetCurrentIsland::TargetIsland);
    // Takes the essentials, which are built over the bot's input mimic, as well as the path
    // movement.
    registry.AddTask<StopMoving>("StopMoving", TaskCategory::Action)
        .Field("PathMovement", &StopMoving::PathMovement)
        .Field("BotEssensials", &StopMoving::BotEssensials);
    registry.AddTask<WaitOneTime>("WaitOneTime", TaskCategory::Action)
        .Field("Min", &WaitOneTime::Min)
        .Field("Max", &WaitOneTime::Max);
    // The conditions start here; none of them marks a field as Write, so they test values without
    // declaring a change.
    registry.AddTask<Alive>("Alive", TaskCategory::Conditional)
        .Field("SelfCombatCharacter", &Alive::SelfCombatCharacter);
    registry.AddTask<InAttackRange>("InAttackRange", TaskCategory::Conditional)
        .Field("Target", &InAttackRange::Target)
        .Field("AttackRange", &InAttackRange::AttackRange);
    // Uses the same pair of islands as SetCurrentIsland, but reads both.
    registry.AddTask<OnIsland>("OnIsland", TaskCategory::Conditional)
        .Field("CurrentIsland", &OnIsland::CurrentIsland)
        .Field("TargetIsland", &OnIsland::TargetIsland);
    registry.AddTask<PathIterating>("PathIterating", TaskCategory::Conditional)
        .Field("PathMovement", &PathIterating::PathMovement);
    // Alive and existing are separate questions: a dead Sandbox bot's character stays for two
    // seconds before it is destroyed.
    registry.AddTask<TargetCombatCharacterAlive>("TargetCombatCharacterAlive", TaskCategory::Conditional)
        .Field("Target", &TargetCombatCharacterAlive::Target);
    registry.AddTask<CombatCharacterTargetExists>("CombatCharacterTargetExists", TaskCategory::Conditional)
        .Field("Target", &CombatCharacterTargetExists::Target);
    // Characters, generators and positions each have their own existence test, since each target
    // is a different kind of value.
    registry
        .AddTask<ResourceGeneratorTargetExists>("ResourceGeneratorTargetExists", TaskCategory::Conditional)
        .Field("Target", &ResourceGeneratorTargetExists::Target);
    registry.AddTask<PositionTargetExists>("PositionTargetExists", TaskCategory::Conditional)
        .Field("TargetPosition", &PositionTargetExists::TargetPosition);
}

}  // namespace vg
