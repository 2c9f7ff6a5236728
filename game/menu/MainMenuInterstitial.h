// Requests an interstitial each time the player comes back to the hub, but not on the run's first
// arrival there.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class InterstitialLaunch;

class MainMenuInterstitial final : public Behaviour {
public:
    explicit MainMenuInterstitial(InterstitialLaunch* interstitialLaunch);

    void Awake() override;
    void OnApplicationQuit() override;

    // True until the first hub of the run has been created.
    static bool FirstLaunch() { return firstLaunch; }

private:
    Ref<InterstitialLaunch> _interstitialLaunch;
    // Process-wide: it outlives every hub scene of the run.
    static inline bool firstLaunch = true;
};

}  // namespace vg
