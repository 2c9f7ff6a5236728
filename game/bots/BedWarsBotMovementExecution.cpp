/*
 * Turns a direction into one action per call: place a block, jump, or step. The flag carries over
 * between calls: after a bridging call, the next successful step is walked and clears it, and the
 * one after that may sprint.
 */
#include "game/bots/BedWarsBotMovementExecution.h"

#include "game/bots/CollisionsDetector.h"
#include "game/bots/IBotInputMimic.h"

namespace vg {

BedWarsBotMovementExecution::BedWarsBotMovementExecution(IBotInputMimic& input,
                                                         CollisionsDetector& collisionsDetector)
    : _input(input), _collisionsDetector(&collisionsDetector) {}

void BedWarsBotMovementExecution::ExecuteMovement(Vector3 direction) {
    CollisionsDetector* detector = _collisionsDetector.Get();
    if (!detector)
        return;
    // A negative y means the waypoint lies below, so the gap is left open for the bot to drop
    // through.
    if (direction.y >= 0 && !detector->GroundExists()) {
        _input.TryPlaceBlock(detector->GroundBlockCenter());
        _placedOrRemovedBlock = true;
        return;
    }
    if (!_input.TryMove(direction.x, direction.z)) {
        // The flag is left as it is, so a blocked step does not use up the walked one.
        _input.TryJump();
        return;
    }
    // The first step after a block is walked, not run.
    if (_placedOrRemovedBlock)
        _input.DisableSprint();
    else
        _input.TryEnableSprint(direction.x, direction.z);
    _placedOrRemovedBlock = false;
}

void BedWarsBotMovementExecution::Stop() {
    _input.Stop();
    _placedOrRemovedBlock = false;
}

}  // namespace vg
