// Bot tasks that move the bot: toward a point or along a predefined path, stopping, picking and
// clearing the target point, and going back to the starting state.
#pragma once

#include "engine/services/bt/Task.h"
#include "game/bots/tasks/SharedBotVariables.h"

namespace vg {

class MoveAlongPredefinedPath final : public Action {
public:
    SharedPathMovement PathMovement;
    SharedPredefinedPath PredefinedPath;
    TaskStatus OnUpdate() override;
};

class MoveTowardsPosition final : public Action {
public:
    SharedVector3 TargetPosition;
    SharedPathMovement PathMovement;
    TaskStatus OnUpdate() override;
};

class StopMoving final : public Action {
public:
    SharedPathMovement PathMovement;
    SharedBotEssensials BotEssensials;
    TaskStatus OnUpdate() override;
};

class ChooseRandomPosition final : public Action {
public:
    SharedTransformList Positions;
    SharedVector3 TargetPosition;
    TaskStatus OnUpdate() override;
};

class NullifyTargetPosition final : public Action {
public:
    SharedVector3 TargetPosition;
    TaskStatus OnUpdate() override;
};

// Back on its own island with no target and no route, as after a respawn.
class Reset final : public Action {
public:
    SharedBotEssensials BotEssensials;
    SharedGameObject CurrentIsland;
    SharedGameObject TeamIsland;
    SharedCombatCharacter TargetCombatCharacter;
    SharedVector3 TargetPosition;
    SharedGameObject TargetIsland;
    vg::SharedResourceGenerator SharedResourceGenerator;
    SharedPathMovement PathMovement;
    TaskStatus OnUpdate() override;
};

class PathIterating final : public Conditional {
public:
    SharedPathMovement PathMovement;
    TaskStatus OnUpdate() override;
};

class PositionTargetExists final : public Conditional {
public:
    SharedVector3 TargetPosition;
    TaskStatus OnUpdate() override;
};

// A random wait once per task object (once per bot for the tree's life), then one frame on every
// later run; in game time, paused time not counted.
class WaitOneTime final : public Action {
public:
    SharedFloat Min = 5.0f;
    SharedFloat Max = 10.0f;

    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;

private:
    bool _waited = false;
    float _waitDuration = 0;
    float _startTime = 0;
    float _pauseTime = 0;
};

}  // namespace vg
