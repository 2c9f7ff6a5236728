// Moves a bot along a computed path toward a point or along a predefined path: asks for paths,
// picks the current waypoint every frame and hands the direction to the movement execution.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/services/paths/PathRequester.h"
#include "game/bots/IBotMovementExecution.h"
#include "game/bots/PathIteration.h"
#include "game/bots/PredefinedPath.h"

namespace vg {

class PathMovement final : public Behaviour {
public:
    // Targets closer than this to the last one keep the current path.
    static constexpr float MinPathSeekingDistance = 0.9f;

    // Scene data: directions are measured from the jump point; the requester sits on the bot.
    void Setup(GameObject* jumpPoint, PathRequester* requester, float nextWayPointDistance = 2.0f,
               float minDistanceDelta = 0.5f);
    // Borrowed; the bot's composer keeps it alive as long as the bot.
    void Initialize(IBotMovementExecution* movementExecution);

    // True while movement is under way or has ended well, false when the path failed.
    bool TryExecutePathMovement(Vector3 position);
    bool TryExecutePathMovement(const GameObject* target);
    bool TryExecutePathMovement(const PredefinedPath* path);
    void StopMovement() { ResetIteration(); }
    void ResetIteration();

    bool PathIterating() const { return _pathIteration != nullptr; }
    const PathIteration* Iteration() const { return _pathIteration.get(); }
    Vector3 TargetPosition() const { return _targetPosition; }

    void Update() override;

private:
    bool Result() const;
    // The current path is done with: a new target is ignored until the bot arrives.
    bool OnLastWayPoint() const;

    Ref<GameObject> _jumpPoint;
    Ref<PathRequester> _requester;
    float _nextWayPointDistance = 2.0f;
    float _minDistanceDelta = 0.5f;
    IBotMovementExecution* _movementExecution = nullptr;
    Vector3 _targetPosition{};
    std::unique_ptr<PathIteration> _pathIteration;
};

}  // namespace vg
