// Jumping: launches the body to a set height and watches the ground every few physics steps.
#pragma once

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Rigidbody;
class Move;

class Jump final : public Behaviour {
public:
    static constexpr float TimeToEnableJump = 0.1f;
    static constexpr float TimeToEndJump = 0.1f;
    static constexpr float TimeToEnableMoveAfterJump = 0.03f;
    static constexpr int StepToExecute = 5;

    struct Settings {
        float groundCollisionDistance = 1.03f;
        Vector3 groundCollisionSize{0.5f, 0.5f, 0.5f};
        LayerMask groundCollisions = LayerMask::Everything();
        float jumpHeight = 2;
    };

    void Setup(Rigidbody& rigidbody, Move& move, Settings settings);

    bool TryJump();
    bool Grounded() const { return _grounded; }
    bool Jumping() const { return _jumping; }
    bool CanJump() const { return _canJump; }

    void FixedUpdate() override;

private:
    void EnableJump();
    void EndJump();
    void EnableMove();

    Ref<Rigidbody> _rigidbody;
    Ref<Move> _move;
    Settings _settings;
    bool _canJump = true;
    bool _jumping = false;
    int _currentTimeStep = 0;
    bool _grounded = true;
    // Each delayed call is scheduled at most once at a time.
    bool _enableJumpScheduled = false;
    bool _endJumpScheduled = false;
    bool _enableMoveScheduled = false;
};

}  // namespace vg
