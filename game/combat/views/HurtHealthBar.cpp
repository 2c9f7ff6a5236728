/*
 * Switches the bar on while the fill is below 1 and off otherwise. Setup runs the same check at
 * once, so the bar starts out right.
 */
#include "game/combat/views/HurtHealthBar.h"

#include "engine/scene/GameObject.h"
#include "game/combat/views/HealthView.h"

namespace vg {

void HurtHealthBar::Setup(HealthView& healthView, GameObject& bar) {
    _healthView = Ref<HealthView>(&healthView);
    _bar = Ref<GameObject>(&bar);
    Update();
}

void HurtHealthBar::Update() {
    HealthView* health = _healthView.Get();
    GameObject* bar = _bar.Get();
    if (health && bar)
        bar->SetActive(health->ProgressImageFill() < 1);
}

}  // namespace vg
