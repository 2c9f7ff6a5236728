// Leaves the death model where a character died: at most one at a time, removed at revival.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace vg {

class DeathView final : public Behaviour {
public:
    void Initialize(TemplatePtr deathCharacterTemplate) {
        _deathCharacterTemplate = std::move(deathCharacterTemplate);
    }
    void Render(Vector3 position, Quaternion rotation);
    void Disable();
    // The death model in the world, or null.
    GameObject* Instance() const { return _deathCharacterInstance.Get(); }

private:
    TemplatePtr _deathCharacterTemplate;
    Ref<GameObject> _deathCharacterInstance;
};

}  // namespace vg
