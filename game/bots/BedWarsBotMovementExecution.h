// Walks a BedWars bot toward its waypoint and bridges: with no ground ahead under its feet and the
// waypoint not below, it places a block there and stands still that frame; a wall makes it jump.
#pragma once

#include "engine/scene/Object.h"
#include "game/bots/IBotMovementExecution.h"

namespace vg {

class IBotInputMimic;
class CollisionsDetector;

class BedWarsBotMovementExecution final : public IBotMovementExecution {
public:
    // Both borrowed from the bot.
    BedWarsBotMovementExecution(IBotInputMimic& input, CollisionsDetector& collisionsDetector);

    void ExecuteMovement(Vector3 direction) override;
    void Stop() override;

private:
    IBotInputMimic& _input;
    Ref<CollisionsDetector> _collisionsDetector;
    bool _placedOrRemovedBlock = false;
};

}  // namespace vg
