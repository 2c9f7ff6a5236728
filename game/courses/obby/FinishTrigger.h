// The Obby finish: stops the course timer, keeps the best (shortest) finishing time in the saved
// settings, shows the finish panel with the record and this run's time, and freezes the game.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {
class Text;
class TimeCountView;
}  // namespace vg

namespace vg::obby {

class FinishTrigger final : public Behaviour {
public:
    static constexpr int SecondsInMinute = 60;

    // Hides the panel. A new run always starts unfrozen.
    void Setup(TimeCountView& timeCountView, GameObject& finishPanel, Text& bestScore, Text& currentScore);

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void Execute();

    // Whole minutes (three digits past 99) and seconds, truncated: 75.9 gives "01:15".
    static std::string ConvertToTimeText(float seconds);

private:
    Ref<TimeCountView> _timeCountView;
    Ref<GameObject> _finishPanel;
    Ref<Text> _bestScore;
    Ref<Text> _currentScore;
};

}  // namespace vg::obby
