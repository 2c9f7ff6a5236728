// The sounds of a walking character: a footstep every stride while it walks on the ground, a push
// when it jumps and a thud when it lands after a fall or a jump.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class ISoundSource;
class Jump;
class Move;
class Rigidbody;

class MovementSounds final : public Behaviour {
public:
    // Metres walked between two footsteps.
    static constexpr float StrideLength = 1.8f;
    // Airborne for less than this is a bump, not a landing.
    static constexpr float MinAirTime = 0.15f;

    struct Sources {
        ISoundSource* footstep = nullptr;
        ISoundSource* jump = nullptr;
        ISoundSource* land = nullptr;
    };
    // The sources are borrowed and live on the character's own object.
    void Setup(Move& move, Jump& jump, Sources sources);

    void Start() override;
    void Update() override;

private:
    static void Play(ISoundSource* source);

    Ref<Move> _move;
    Ref<Jump> _jump;
    Sources _sources;
    bool _wasJumping = false;
    bool _wasGrounded = true;
    float _airTime = 0;
    float _walked = 0;
    Vector3 _lastPosition;
};

}  // namespace vg
