/*
 * Picks the island a bot heads for and finds the route to it. The choosing tasks write
 * TargetIsland, FindIslandPath reads it together with CurrentIsland and writes a route and its
 * first point, and SetCurrentIsland copies the target into the current island. The tasks pass data
 * through tree variables alone, so a tree has to bind matching variables. Each OnUpdate ends in
 * one call with Success or Failure.
 */
#include "game/bots/tasks/IslandTasks.h"

#include <limits>

#include "game/bots/PredefinedPath.h"
#include "game/bots/PredefinedPathObject.h"

namespace vg {

namespace {

// The target is written even when no island is found, so that failure also clears the previous
// choice. A list that reads as none leaves the target as it was.
TaskStatus ChooseClosest(const SharedGameObjectList& list, SharedGameObject& target, Vector3 from) {
    if (list.IsNone())
        return TaskStatus::Failure;
    GameObject* island = ClosestIsland(list.Value(), from);
    target.SetValue(Ref<GameObject>(island));
    return island ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace

GameObject* ClosestIsland(const std::vector<Ref<GameObject>>& islands, Vector3 from) {
    GameObject* closest = nullptr;
    // Infinity lets any finite distance win the first comparison. The strict test below keeps the
    // earlier island on a tie: distances 7, 4, 4 give the second entry.
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<GameObject>& ref : islands) {
        GameObject* island = ref.Get();
        if (!island)
            continue;
        float distance = Vector3::Distance(from, island->transform().Position());
        if (distance < best) {
            best = distance;
            closest = island;
        }
    }
    return closest;
}

TaskStatus ChooseEnemyTeamIsland::OnUpdate() {
    return ChooseClosest(EnemyTeamIsland, TargetIsland, Owner().transform().Position());
}

TaskStatus ChooseSideIsland::OnUpdate() {
    return ChooseClosest(SideIslandList, TargetIsland, Owner().transform().Position());
}

TaskStatus ChooseMiddleIsland::OnUpdate() {
    if (!MiddleIsland.Value())
        return TaskStatus::Failure;
    TargetIsland.SetValue(MiddleIsland.Value());
    return TaskStatus::Success;
}

// The first path object that joins the two islands decides the result, in either direction.
TaskStatus FindIslandPath::OnUpdate() {
    if (PredefinedPathObjectList.IsNone())
        return TaskStatus::Failure;
    const GameObject* current = CurrentIsland.Value().Get();
    const GameObject* target = TargetIsland.Value().Get();
    for (const Ref<PredefinedPathObject>& ref : PredefinedPathObjectList.Value()) {
        const PredefinedPathObject* object = ref.Get();
        bool reverse = false;
        if (!object || !object->IsPath(current, target, reverse))
            continue;
        // The vg:: is needed because the member PredefinedPath hides the class of that name here.
        auto path =
            std::make_shared<const vg::PredefinedPath>(reverse ? object->ReversedPath() : object->Path());
        // An empty route ends the search without trying later objects, and the old route and
        // position stay.
        if (path->Points().empty())
            return TaskStatus::Failure;
        TargetPosition.SetValue(path->Points().front());
        PredefinedPath.SetValue(std::move(path));
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

TaskStatus SetCurrentIsland::OnUpdate() {
    if (!TargetIsland.Value())
        return TaskStatus::Failure;
    CurrentIsland.SetValue(TargetIsland.Value());
    return TaskStatus::Success;
}

// Compares the recorded islands, not positions. Without the null checks two empty variables would
// count as a match.
TaskStatus OnIsland::OnUpdate() {
    GameObject* current = CurrentIsland.Value().Get();
    GameObject* target = TargetIsland.Value().Get();
    return current && target && current == target ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace vg
