/*
 * Turns trigger events into visibility: a collider whose own object carries a PortalTarget
 * switches the panel and the mode's control on or off, and other bodies are ignored.
 */
#include "game/menu/PortalToMode.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/menu/PortalTarget.h"

namespace vg {

void PortalToMode::Initialize(GameObject& targetMode, GameObject& modesPanel) {
    _targetMode = Ref<GameObject>(&targetMode);
    _modesPanel = Ref<GameObject>(&modesPanel);
}

void PortalToMode::OnTriggerEnter(Collider& other) {
    if (other.gameObject().GetComponent<PortalTarget>())
        SetShown(true);
}

void PortalToMode::OnTriggerExit(Collider& other) {
    if (other.gameObject().GetComponent<PortalTarget>())
        SetShown(false);
}

// Each object is checked separately, so losing one does not stop the other from switching.
void PortalToMode::SetShown(bool shown) {
    if (GameObject* panel = _modesPanel.Get())
        panel->SetActive(shown);
    if (GameObject* target = _targetMode.Get())
        target->SetActive(shown);
}

}  // namespace vg
