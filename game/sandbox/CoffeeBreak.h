// Every so many minutes of play in the Sandbox, a short countdown and then an interstitial.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/sandbox/CoffeeBreakView.h"

namespace vg {

class InterstitialLaunch;
class LevelTimer;

class CoffeeBreak final : public Behaviour {
public:
    struct Parts {
        InterstitialLaunch* interstitialLaunch = nullptr;
        LevelTimer* timer = nullptr;
        int minutesCooldown = 15;
        int coffeeBreakDelaySeconds = 15;
        GameObject* viewRoot = nullptr;
        Text* count = nullptr;
    };
    // Scene data; the view root is hidden here.
    void Setup(Parts parts);

    void Update() override;

    int LastInterstitialMinute() const { return _lastInterstitialMinute; }
    bool CountingDown() const { return _view && _view->Running(); }

private:
    void EndCoffeeBreak();

    Ref<InterstitialLaunch> _interstitialLaunch;
    Ref<LevelTimer> _timer;
    int _minutesCooldown = 15;
    int _coffeeBreakDelaySeconds = 15;
    Ref<GameObject> _viewRoot;
    std::unique_ptr<CoffeeBreakView> _view;
    int _lastInterstitialMinute = 0;
};

}  // namespace vg
