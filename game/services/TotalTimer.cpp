#include "game/services/TotalTimer.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/frame/settings/SaveFacade.h"

namespace vg {

// The count outlives scenes; the routine that advances it belongs to the timer that started last,
// and an earlier one stops at its next frame.
struct TotalTimer::Shared {
    std::unique_ptr<Timer> timer;
    unsigned runner = 0;
};

TotalTimer::Shared& TotalTimer::SharedState() {
    static Shared shared;
    return shared;
}

void TotalTimer::ForgetSharedTimer() {
    Shared& shared = SharedState();
    shared.timer.reset();
    ++shared.runner;
}

bool TotalTimer::Checked() const {
    const Shared& shared = SharedState();
    return !shared.timer || shared.timer->Checked();
}

int TotalTimer::Minutes() const {
    const Shared& shared = SharedState();
    return shared.timer ? shared.timer->Minutes() : 0;
}

float TotalTimer::Seconds() const {
    const Shared& shared = SharedState();
    return shared.timer ? shared.timer->Time() : 0.0f;
}

void TotalTimer::Check() {
    if (Shared& shared = SharedState(); shared.timer)
        shared.timer->Check();
}

namespace {

Routine RunWhileCurrent(Timer& timer, const Time& time, const unsigned& runner, unsigned self) {
    while (runner == self) {
        timer.Tick(time.DeltaTime());
        co_await NextFrame{};
    }
}

}  // namespace

void TotalTimer::Start() {
    Shared& shared = SharedState();
    if (!shared.timer) {
        float stored = SaveFacade::GetFloat(_timeSaveKey, 0.0f);
        // A damaged value counts from nothing rather than from a negative or endless time.
        if (!std::isfinite(stored) || stored < 0)
            stored = 0;
        shared.timer = std::make_unique<Timer>(stored);
    }
    unsigned self = ++shared.runner;
    StartCoroutine(RunWhileCurrent(*shared.timer, *scene().Context().time, shared.runner, self));
}

void TotalTimer::OnApplicationQuit() {
    Shared& shared = SharedState();
    if (shared.timer)
        SaveFacade::SetFloat(_timeSaveKey, shared.timer->Time());
}

}  // namespace vg
