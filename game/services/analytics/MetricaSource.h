// The scene's analytics source: turns the start and win buttons and the play-time marks into
// events and sends each to every analytics target, in order.
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/services/analytics/MetricaEvent.h"

namespace vg {

class Button;
class IMetricaTarget;
class LevelTimer;
class TotalTimer;

class MetricaSource final : public Behaviour {
public:
    // Scene data; every button and timer is optional.
    struct Parts {
        Button* sandboxStartLevelButton = nullptr;
        Button* onlyUpStartLevelButton = nullptr;
        Button* bedWarsStartLevelButton = nullptr;
        Button* obbyStartLevelButton = nullptr;
        std::vector<Button*> bedWarsWinLevelButtons;
        std::vector<Button*> obbyWinLevelButtons;
        LevelTimer* levelTimer = nullptr;
        TotalTimer* totalTimer = nullptr;
    };

    MetricaSource();
    void Setup(Parts parts);

    const MetricaEvent BedWarsLevelStartId;
    const MetricaEvent BedWarsLevelWinId;
    const MetricaEvent SandboxLevelStartId;
    const MetricaEvent OnlyUpLevelStartId;
    const MetricaEvent ObbyLevelStartId;
    const MetricaEvent ObbyLevelWinId;

    // The targets, borrowed for the scene's life; a second call throws InvalidOperationException.
    void Initialize(std::vector<IMetricaTarget*> metricaTargets);
    bool Initialized() const { return _initialized; }
    // To every target in order.
    void Send(const MetricaEvent& eventId, bool withParameter);

    void OnEnable() override;
    void OnDisable() override;
    // Reports a new mark of the level timer, then of the total timer, each once.
    void Update() override;

private:
    struct Wiring {
        Ref<Button> button;
        const MetricaEvent* event = nullptr;
        Subscription listener;
    };

    std::vector<Wiring> _buttons;
    Ref<LevelTimer> _levelTimer;
    Ref<TotalTimer> _totalTimer;
    std::vector<IMetricaTarget*> _metricaTargets;
    bool _initialized = false;
    bool _listening = false;
};

}  // namespace vg
