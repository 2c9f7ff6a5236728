// The rigid-body controller of a bot: ground and wall probes, walking with a speed that eases off
// when the bot stops asking, turning its model toward the way it goes, jumps with short cool-downs.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/bots/IBotMovement.h"
#include "game/control/movement/ICharacterMovementAnimation.h"
#include "game/control/movement/IDisplacementObject.h"

namespace vg {

struct BotMovementSettings {
    float groundCollisionDistance = 1.03f;
    float wallCollisionDistance = 1.03f;
    float sprintSpeedMultiplier = 1.5f;
    float rotationSpeed = 15.0f;
    float stoppingSpeed = 0.0f;
    float jumpHeight = 2.0f;
    float speed = 5.0f;
    Vector3 groundCollisionSize{0.3f, 0.5f, 0.3f};
    Vector3 wallCollisionSize{0.3f, 0.5f, 0.3f};
};

class BotMovement final : public Behaviour, public IBotMovement {
public:
    static constexpr float TimeToEnableMoveAfterJump = 0.03f;
    static constexpr float TimeToEnableJump = 0.1f;
    static constexpr float TimeToEndJump = 0.1f;

    // Scene data: the body, the visible model and what counts as ground and wall.
    void Setup(Rigidbody* rigidbody, GameObject* model, LayerMask collisions,
               BotMovementSettings settings = {});
    // The animation is optional (a bot without an animator).
    void Initialize(ICharacterMovementAnimation* characterMovementAnimation);

    bool TryMove(float horizontal, float vertical) override;
    bool TryJump() override;
    bool TryEnableSprint(float horizontal, float vertical) override;
    void DisableSprint() override { _running = false; }
    void Stop() override;

    bool Grounded() const { return _grounded; }
    bool CanJump() const { return _canJump; }
    bool CanMove() const { return _canMove; }
    bool Jumping() const { return _jumping; }
    bool Moving() const { return _moving; }
    bool Running() const { return _running; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    void Update() override;

private:
    bool Probe(Vector3 direction, Vector3 size, float distance) const;
    void EndJump();

    Ref<Rigidbody> _rigidbody;
    Ref<GameObject> _model;
    LayerMask _collisions;
    BotMovementSettings _settings;
    ICharacterMovementAnimation* _characterMovementAnimation = nullptr;
    float _speedMultiplier = 0;
    bool _grounded = true;
    bool _canJump = true;
    bool _canMove = true;
    bool _running = false;
    bool _jumping = false;
    bool _moving = false;
    // One-shot timers, never stacked.
    bool _endJumpPending = false;
    bool _enableJumpPending = false;
    bool _enableMovePending = false;
};

}  // namespace vg
