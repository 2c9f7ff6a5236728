/*
 * Handles a FinishTarget reaching the top. Unlike the Obby finish it saves no time and leaves the
 * time scale alone, so the game keeps running behind the win panel.
 */
#include "game/courses/onlyup/FinishTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/courses/onlyup/FinishTarget.h"
#include "game/frame/components/TimeCountView.h"
#include "game/menu/LeaderboardSettings.h"

namespace vg::onlyup {

void FinishTrigger::Setup(TimeCountView& timer, GameObject& winPanel) {
    _timer = Ref<TimeCountView>(&timer);
    _winPanel = Ref<GameObject>(&winPanel);
    winPanel.SetActive(false);
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().GetComponent<FinishTarget>())
        Execute();
}

void FinishTrigger::Execute() {
    if (TimeCountView* timer = _timer.Get())
        timer->Stop();
    if (GameObject* panel = _winPanel.Get())
        panel->SetActive(true);
    // There is no guard for repeats: entering twice adds 30 twice.
    LeaderboardSettings::AddScore(FinishScore);
}

}  // namespace vg::onlyup
