/*
 * Shows two names, waits out the delay, then lowers the panel's alpha until the notice destroys
 * its own object. Setup starts that countdown, and Render only fills in the texts without
 * restarting it.
 */
#include "game/combat/views/KillBarView.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace vg {

void KillBarView::Setup(Text& whoWasKilled, Text& whoKilled, CanvasGroup& panel, float delayToDisable) {
    if (!std::isfinite(delayToDisable) || delayToDisable < 0)
        throw ArgumentOutOfRangeException("delayToDisable");
    _whoWasKilled = Ref<Text>(&whoWasKilled);
    _whoKilled = Ref<Text>(&whoKilled);
    _panel = Ref<CanvasGroup>(&panel);
    _delayToDisable = delayToDisable;
    // A second Setup must stop the earlier fade, or two routines would lower the same alpha at
    // double speed.
    StopAllCoroutines();
    StartCoroutine(Fade());
}

void KillBarView::Render(const std::string& whoWasKilled, const std::string& whoKilled) {
    if (Text* text = _whoWasKilled.Get())
        text->SetText(whoWasKilled);
    if (Text* text = _whoKilled.Get())
        text->SetText(whoKilled);
}

Routine KillBarView::Fade() {
    co_await WaitForSeconds{_delayToDisable};
    // A step per frame, not per second: the fade lasts a hundred frames at any rate.
    while (true) {
        CanvasGroup* panel = _panel.Get();
        // A panel that is gone also ends the loop, so the notice is still removed.
        if (!panel || panel->Alpha() <= 0)
            break;
        panel->SetAlpha(panel->Alpha() - FadeStep);
        co_await NextFrame{};
    }
    scene().Destroy(&gameObject());
}

}  // namespace vg
