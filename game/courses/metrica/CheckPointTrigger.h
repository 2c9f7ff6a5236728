// An Obby analytics checkpoint: reports its passing once per run.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg::metrica {

class CheckPointsMetrica;

class CheckPointTrigger final : public Behaviour {
public:
    void Setup(CheckPointsMetrica& metrica) { _metrica = Ref<CheckPointsMetrica>(&metrica); }
    bool Active() const { return _active; }
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CheckPointsMetrica> _metrica;
    bool _active = false;
};

}  // namespace vg::metrica
