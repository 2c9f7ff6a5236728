/*
 * Button clicks and timer marks both end in Send, which passes the event to the targets in list
 * order. Setup pairs each button with one of the events built in the constructor, and OnEnable and
 * OnDisable attach and detach the click listeners. Update polls the two timers and acknowledges
 * each mark it has sent. Until Initialize supplies the targets the list is empty, so an event sent
 * earlier reaches nobody.
 */
#include "game/services/analytics/MetricaSource.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "game/services/LevelTimer.h"
#include "game/services/TotalTimer.h"
#include "game/services/analytics/IMetricaTarget.h"

namespace vg {

MetricaSource::MetricaSource()
    : BedWarsLevelStartId(EventType::LevelStart, "", {{"LevelName", std::string("BedWars")}}),
      BedWarsLevelWinId(EventType::LevelWin, "", {{"LevelName", std::string("BedWars")}}),
      SandboxLevelStartId(EventType::LevelStart, "", {{"LevelName", std::string("Sandbox")}}),
      OnlyUpLevelStartId(EventType::LevelStart, "", {{"LevelName", std::string("OnlyUp")}}),
      ObbyLevelStartId(EventType::LevelStart, "", {{"LevelName", std::string("Obby")}}),
      ObbyLevelWinId(EventType::LevelWin, "", {{"LevelName", std::string("Obby")}}) {}

void MetricaSource::Setup(Parts parts) {
    // Set up again while listening: the old buttons let go, the new ones are heard at once.
    const bool listening = _listening;
    // OnDisable clears _listening, which is why the flag was copied beforehand.
    if (listening)
        OnDisable();
    _buttons.clear();
    auto wire = [this](Button* button, const MetricaEvent& event) {
        // Missing buttons get no entry. The stored pointer refers to an event member of this
        // object, so it stays valid as long as the component does.
        if (button)
            _buttons.push_back({Ref<Button>(button), &event, {}});
    };
    wire(parts.bedWarsStartLevelButton, BedWarsLevelStartId);
    wire(parts.sandboxStartLevelButton, SandboxLevelStartId);
    wire(parts.onlyUpStartLevelButton, OnlyUpLevelStartId);
    wire(parts.obbyStartLevelButton, ObbyLevelStartId);
    for (Button* button : parts.bedWarsWinLevelButtons)
        wire(button, BedWarsLevelWinId);
    for (Button* button : parts.obbyWinLevelButtons)
        wire(button, ObbyLevelWinId);
    _levelTimer = Ref<LevelTimer>(parts.levelTimer);
    _totalTimer = Ref<TotalTimer>(parts.totalTimer);
    if (listening)
        OnEnable();
}

void MetricaSource::Initialize(std::vector<IMetricaTarget*> metricaTargets) {
    // Tested by flag rather than by an empty list, so even a first call with no targets counts.
    if (_initialized)
        throw InvalidOperationException("_metricaTargets cant be Initialized 2 times");
    _metricaTargets = std::move(metricaTargets);
    _initialized = true;
}

void MetricaSource::Send(const MetricaEvent& eventId, bool withParameter) {
    for (IMetricaTarget* target : _metricaTargets)
        target->Send(eventId, withParameter);
}

void MetricaSource::OnEnable() {
    _listening = true;
    for (Wiring& wiring : _buttons)
        if (Button* button = wiring.button.Get()) {
            // The listener captures this pointer by value, not the wiring, whose vector Setup
            // clears and refills.
            const MetricaEvent* event = wiring.event;
            wiring.listener = button->OnClick().Listen([this, event] { Send(*event, false); });
        }
}

void MetricaSource::OnDisable() {
    _listening = false;
    for (Wiring& wiring : _buttons)
        wiring.listener.Reset();
}

void MetricaSource::Update() {
    // Unchecked means the mark has moved and has not been reported yet.
    if (LevelTimer* timer = _levelTimer.Get(); timer && !timer->Checked()) {
        Send(MetricaEvent(EventType::MinutesSpent, timer->LevelName(), {{"Time", timer->Minutes()}}), true);
        // Without this the same mark would be sent every frame, and the timer would never move on
        // to its next milestone.
        timer->Check();
    }
    if (TotalTimer* timer = _totalTimer.Get(); timer && !timer->Checked()) {
        // "Total" stands where the level timer's event has the mode name. The mark starts at 0
        // even when time was stored: 750 stored seconds make 12 minutes, more than 4 past 0, so 12
        // is reported soon after the start.
        Send(MetricaEvent(EventType::MinutesSpent, "Total", {{"Time", timer->Minutes()}}), true);
        timer->Check();
    }
}

}  // namespace vg
