// The player's pick-up volume: every dropped item inside it goes onto the taken-items stack and
// leaves the world. Only items on the pick-up layer reach it (the layer matrix says so).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class TakenItemsList;

class CollectItemTrigger final : public Behaviour {
public:
    void Setup(TakenItemsList& takenItemsList) { _takenItemsList = Ref<TakenItemsList>(&takenItemsList); }

    void OnTriggerEnter(Collider& other) override { Collect(other); }
    void OnTriggerStay(Collider& other) override { Collect(other); }

private:
    void Collect(Collider& other);

    Ref<TakenItemsList> _takenItemsList;
};

}  // namespace vg
