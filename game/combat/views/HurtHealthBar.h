// Shows a health bar only while its character is hurt: in the courses, where nothing but traps
// hurts, the bar comes up when one does and goes again at full health (a respawn).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class HealthView;

class HurtHealthBar final : public Behaviour {
public:
    // bar: the object shown and hidden, the health view's own or one holding it.
    void Setup(HealthView& healthView, GameObject& bar);

    void Update() override;

private:
    Ref<HealthView> _healthView;
    Ref<GameObject> _bar;
};

}  // namespace vg
