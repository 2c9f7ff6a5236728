// A kill notice, "who was killed" and "by whom": shown whole for a while, then fading one step a
// frame until it is gone and removes itself.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class CanvasGroup;
class Text;

class KillBarView final : public Behaviour {
public:
    static constexpr float FadeStep = 0.01f;

    // Scene data; delayToDisable is finite and not negative. The fade starts here.
    void Setup(Text& whoWasKilled, Text& whoKilled, CanvasGroup& panel, float delayToDisable);

    void Render(const std::string& whoWasKilled, const std::string& whoKilled);

private:
    Routine Fade();

    Ref<Text> _whoWasKilled, _whoKilled;
    Ref<CanvasGroup> _panel;
    float _delayToDisable = 0;
};

}  // namespace vg
