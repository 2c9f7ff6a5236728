// The top of the OnlyUp climb: stops the timer, shows the win panel and reports the climb's score
// on every entry.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {
class TimeCountView;
}

namespace vg::onlyup {

class FinishTrigger final : public Behaviour {
public:
    static constexpr int FinishScore = 30;

    // Hides the win panel.
    void Setup(TimeCountView& timer, GameObject& winPanel);

    void OnTriggerEnter(Collider& other) override;
    void Execute();

private:
    Ref<TimeCountView> _timer;
    Ref<GameObject> _winPanel;
};

}  // namespace vg::onlyup
