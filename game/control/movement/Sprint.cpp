/*
 * Latches sprinting on once either stick axis passes half, then writes the matching multiplier
 * into Move each frame while it is moving.
 */
#include "game/control/movement/Sprint.h"

#include <cmath>

#include "game/control/movement/Move.h"

namespace vg {

void Sprint::Setup(Move& move, float value) {
    _move = Ref<Move>(&move);
    _value = value;
}

bool Sprint::TryEnableSprint(float horizontal, float vertical) {
    // An active sprint carries on below the threshold.
    if (std::fabs(horizontal) > 0.5f || std::fabs(vertical) > 0.5f)
        _active = true;
    return _active;
}

void Sprint::Update() {
    Move* move = _move.Get();
    if (!move)
        return;
    // Standing still ends the sprint and leaves the multiplier untouched, so Move::Update can let
    // it decay.
    if (!move->Moving()) {
        _active = false;
        return;
    }
    if (move->CanMove())
        move->ChangeSpeedMultiplier(_active ? _value : 1.0f);
}

}  // namespace vg
