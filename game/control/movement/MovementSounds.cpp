/*
 * Finds the moments to play sounds by comparing the jump and ground flags with those of the
 * previous frame, and by adding up horizontal distance for footsteps. The previous flags are
 * therefore saved at the very end of Update. Sources left null are silently skipped.
 */
#include "game/control/movement/MovementSounds.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/frame/audio/ISoundSource.h"

namespace vg {

void MovementSounds::Setup(Move& move, Jump& jump, Sources sources) {
    _move = Ref<Move>(&move);
    _jump = Ref<Jump>(&jump);
    _sources = sources;
}

void MovementSounds::Play(ISoundSource* source) {
    if (source)
        source->Play();
}

void MovementSounds::Start() {
    // Without this the first step would be measured from the default position instead of from
    // where the character starts.
    _lastPosition = transform().Position();
}

void MovementSounds::Update() {
    Jump* jump = _jump.Get();
    Move* move = _move.Get();
    if (!jump || !move)
        return;
    const bool jumping = jump->Jumping();
    const bool grounded = jump->Grounded();
    if (jumping && !_wasJumping)
        Play(_sources.jump);
    if (!grounded)
        _airTime += scene().Context().time->DeltaTime();
    else if (!_wasGrounded && _airTime >= MinAirTime)
        Play(_sources.land);
    // Cleared only after the landing test, which needs the whole time spent in the air.
    if (grounded)
        _airTime = 0;

    // Strides count ground covered while walking; the first step sounds half a stride in.
    Vector3 position = transform().Position();
    Vector3 step = position - _lastPosition;
    _lastPosition = position;
    if (grounded && !jumping && move->Moving()) {
        _walked += Vector2(step.x, step.z).Magnitude();
        if (_walked >= StrideLength) {
            // Subtracting keeps the excess: 1.9 m walked leaves 0.1 m towards the next footstep,
            // so the rhythm does not drift.
            _walked -= StrideLength;
            Play(_sources.footstep);
        }
    } else {
        _walked = StrideLength * 0.5f;
    }
    _wasJumping = jumping;
    _wasGrounded = grounded;
}

}  // namespace vg
