/*
 * A FinishTarget entering the volume runs Execute, which reads the timer, updates the saved
 * record, fills both texts, opens the panel and sets the time scale to 0. Awake sets the scale
 * back to 1 for the next run. The panel and texts are optional at finish time, as each ref is
 * checked before use.
 */
#include "game/courses/obby/FinishTrigger.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/courses/obby/FinishTarget.h"
#include "game/frame/components/TimeCountView.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/frame/settings/SaveKeys.h"

namespace vg::obby {

void FinishTrigger::Setup(TimeCountView& timeCountView, GameObject& finishPanel, Text& bestScore,
                          Text& currentScore) {
    _timeCountView = Ref<TimeCountView>(&timeCountView);
    _finishPanel = Ref<GameObject>(&finishPanel);
    _bestScore = Ref<Text>(&bestScore);
    _currentScore = Ref<Text>(&currentScore);
    finishPanel.SetActive(false);
}

void FinishTrigger::Awake() {
    scene().Context().time->SetTimeScale(1);
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().GetComponent<FinishTarget>())
        Execute();
}

void FinishTrigger::Execute() {
    float current = 0;
    if (TimeCountView* timer = _timeCountView.Get()) {
        timer->Stop();
        current = timer->Value();
    }
    // The best run is the fastest one. A record that is missing, or damaged in the file (not a
    // positive number), is replaced.
    float record = SaveFacade::GetFloat(SaveKeys::BestTimeScoreKey, 0);
    bool noRecord = !SaveFacade::HasKey(SaveKeys::BestTimeScoreKey) || !std::isfinite(record) || record <= 0;
    // The record is replaced only by a strictly shorter time: against 80, a run of 75.9 is saved,
    // while 80 or 90 leaves it alone.
    if (noRecord || current < record)
        SaveFacade::SetFloat(SaveKeys::BestTimeScoreKey, current);
    // Read again after the possible write, so a new record shows at once in the best text too.
    if (Text* best = _bestScore.Get())
        best->SetText(ConvertToTimeText(SaveFacade::GetFloat(SaveKeys::BestTimeScoreKey, current)));
    if (Text* run = _currentScore.Get())
        run->SetText(ConvertToTimeText(current));
    if (GameObject* panel = _finishPanel.Get())
        panel->SetActive(true);
    scene().Context().time->SetTimeScale(0);
}

std::string FinishTrigger::ConvertToTimeText(float seconds) {
    return TimeCountView::FormatTime(seconds);
}

}  // namespace vg::obby
