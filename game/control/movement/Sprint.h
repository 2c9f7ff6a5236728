// Sprinting: scales the walking speed while the character keeps moving.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Move;

class Sprint final : public Behaviour {
public:
    void Setup(Move& move, float value = 1.5f);

    bool TryEnableSprint(float horizontal, float vertical);
    void DisableSprint() { _active = false; }
    bool Active() const { return _active; }
    float Value() const { return _value; }

    void Update() override;

private:
    Ref<Move> _move;
    float _value = 1.5f;
    bool _active = false;
};

}  // namespace vg
