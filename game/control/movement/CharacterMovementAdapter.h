// The movement facade over a character's walking, jumping and sprinting components.
#pragma once

#include "engine/scene/Object.h"
#include "game/control/movement/IDisplacementObject.h"

namespace vg {

class Move;
class Jump;
class Sprint;

class CharacterMovementAdapter final : public IDisplacementObject {
public:
    CharacterMovementAdapter(Move& move, Jump& jump, Sprint& sprint);

    // A character whose components are gone (destroyed with its object) no longer moves.
    bool TryMove(float horizontal, float vertical, bool autoRotate) override;
    bool TryEnableSprint(float horizontal, float vertical) override;
    bool TryJump() override;
    void DisableSprint() override;

private:
    Ref<Move> _move;
    Ref<Jump> _jump;
    Ref<Sprint> _sprint;
};

}  // namespace vg
