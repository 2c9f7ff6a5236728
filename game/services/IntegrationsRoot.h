// Connects a scene to the outside services: builds its advertisement object, starts an
// interstitial at scene start where the scene asks for one, and hands the advertisement to the
// scene's components that show ads.
#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class Advertisement;
class IAdvertisement;
class InterstitialLaunch;
class ObjectTransitionView;
class RespawnOnCheckPoints;

class IntegrationsRoot final : public CompositeRoot {
public:
    // Scene data; every part is optional.
    struct Parts {
        InterstitialLaunch* interstitialLaunch = nullptr;
        bool needInterstitialOnStart = false;
        ObjectTransitionView* objectTransitionView = nullptr;
        RespawnOnCheckPoints* respawn = nullptr;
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
    Ref<ObjectTransitionView> _objectTransitionView;
    Ref<RespawnOnCheckPoints> _respawn;
    std::unique_ptr<Advertisement> _advertisement;
};

}  // namespace vg
