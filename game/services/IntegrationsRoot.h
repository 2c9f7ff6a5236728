// Connects a scene to the outside services: builds its advertisement object, starts an
// interstitial at scene start where the scene asks for one, and hands the advertisement to the
// scene's components that show ads.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class Advertisement;
class IAdvertisement;
class InterstitialLaunch;
class Behaviour;

class IntegrationsRoot final : public CompositeRoot {
public:
    // Scene data; every part is optional.
    struct Parts {
        InterstitialLaunch* interstitialLaunch = nullptr;
        bool needInterstitialOnStart = false;
        // Components that show ads (each an IAdvertisementUser), told the advertisement on Compose.
        std::vector<Behaviour*> advertisementUsers;
    };
    void Setup(Parts parts);

    // The ad provider is the mediation network over this scene.
    void Compose() override;
    Advertisement* GetAdvertisement() const { return _advertisement.get(); }

    IntegrationsRoot();
    ~IntegrationsRoot() override;

private:
    Ref<InterstitialLaunch> _interstitialLaunch;
    bool _needInterstitialOnStart = false;
    std::vector<Ref<Behaviour>> _advertisementUsers;
    std::unique_ptr<Advertisement> _advertisement;
};

}  // namespace vg
