/*
 * Lets the first CheckPointTarget through and ignores later ones. The flag is set even when no
 * metrica is there to send to, and nothing here clears it.
 */
#include "game/courses/metrica/CheckPointTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/courses/metrica/CheckPointTarget.h"
#include "game/courses/metrica/CheckPointsMetrica.h"

namespace vg::metrica {

void CheckPointTrigger::OnTriggerEnter(Collider& other) {
    if (_active || !other.gameObject().GetComponent<CheckPointTarget>())
        return;
    if (CheckPointsMetrica* metrica = _metrica.Get())
        metrica->Send();
    _active = true;
}

}  // namespace vg::metrica
