/*
 * Spawns a copy of the template at the given pose after destroying the previous copy, so repeated
 * calls to Render do not pile up models. Without a template, Render only clears.
 */
#include "game/combat/views/DeathView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

void DeathView::Render(Vector3 position, Quaternion rotation) {
    Disable();
    if (_deathCharacterTemplate)
        _deathCharacterInstance = _deathCharacterTemplate->Instantiate(scene(), position, rotation);
}

void DeathView::Disable() {
    if (GameObject* instance = _deathCharacterInstance.Get())
        scene().Destroy(instance);
    _deathCharacterInstance = nullptr;
}

}  // namespace vg
