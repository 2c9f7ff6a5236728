// One hub portal's volume: walking in shows the modes panel with this portal's mode start control,
// walking out hides both.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class PortalToMode final : public Behaviour {
public:
    void Initialize(GameObject& targetMode, GameObject& modesPanel);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetShown(bool shown);

    Ref<GameObject> _modesPanel;
    Ref<GameObject> _targetMode;
};

}  // namespace vg
