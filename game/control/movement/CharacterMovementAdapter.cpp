/*
 * Forwards each request to the matching component, looked up on every call; if that one is gone,
 * the answer is false or nothing happens, and the others still work.
 */
#include "game/control/movement/CharacterMovementAdapter.h"

#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/Sprint.h"

namespace vg {

CharacterMovementAdapter::CharacterMovementAdapter(Move& move, Jump& jump, Sprint& sprint)
    : _move(&move), _jump(&jump), _sprint(&sprint) {}

// False may mean that the component refused or that it is gone; the caller cannot tell which.
bool CharacterMovementAdapter::TryMove(float horizontal, float vertical, bool autoRotate) {
    Move* move = _move.Get();
    return move && move->TryMove(horizontal, vertical, autoRotate);
}

bool CharacterMovementAdapter::TryEnableSprint(float horizontal, float vertical) {
    Sprint* sprint = _sprint.Get();
    return sprint && sprint->TryEnableSprint(horizontal, vertical);
}

bool CharacterMovementAdapter::TryJump() {
    Jump* jump = _jump.Get();
    return jump && jump->TryJump();
}

void CharacterMovementAdapter::DisableSprint() {
    if (Sprint* sprint = _sprint.Get())
        sprint->DisableSprint();
}

}  // namespace vg
