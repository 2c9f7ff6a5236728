// Bot tasks about islands: choosing where to go, finding the predefined route there and knowing
// where the bot stands.
#pragma once

#include "engine/services/bt/Task.h"
#include "game/bots/tasks/SharedBotVariables.h"

namespace vg {

// The first island of the list at the smallest distance from the bot, or none for an empty list.
GameObject* ClosestIsland(const std::vector<Ref<GameObject>>& islands, Vector3 from);

class ChooseEnemyTeamIsland final : public Action {
public:
    SharedGameObjectList EnemyTeamIsland;
    SharedGameObject TargetIsland;
    TaskStatus OnUpdate() override;
};

class ChooseSideIsland final : public Action {
public:
    SharedGameObjectList SideIslandList;
    SharedGameObject TargetIsland;
    TaskStatus OnUpdate() override;
};

class ChooseMiddleIsland final : public Action {
public:
    SharedGameObject MiddleIsland;
    SharedGameObject TargetIsland;
    TaskStatus OnUpdate() override;
};

class FindIslandPath final : public Action {
public:
    SharedGameObject CurrentIsland;
    SharedGameObject TargetIsland;
    SharedPredefinedPathObjectList PredefinedPathObjectList;
    SharedPredefinedPath PredefinedPath;
    SharedVector3 TargetPosition;
    TaskStatus OnUpdate() override;
};

class SetCurrentIsland final : public Action {
public:
    SharedGameObject CurrentIsland;
    SharedGameObject TargetIsland;
    TaskStatus OnUpdate() override;
};

class OnIsland final : public Conditional {
public:
    SharedGameObject CurrentIsland;
    SharedGameObject TargetIsland;
    TaskStatus OnUpdate() override;
};

}  // namespace vg
