#include "game/services/IntegrationsRoot.h"

#include "engine/scene/Scene.h"
#include "game/courses/ObjectTransitionView.h"
#include "game/courses/RespawnOnCheckPoints.h"
#include "game/services/Advertisement.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/MediationReward.h"

namespace vg {

IntegrationsRoot::IntegrationsRoot() = default;
IntegrationsRoot::~IntegrationsRoot() = default;

void IntegrationsRoot::Setup(Parts parts) {
    _interstitialLaunch = Ref<InterstitialLaunch>(parts.interstitialLaunch);
    _needInterstitialOnStart = parts.needInterstitialOnStart;
    _objectTransitionView = Ref<ObjectTransitionView>(parts.objectTransitionView);
    _respawn = Ref<RespawnOnCheckPoints>(parts.respawn);
}

void IntegrationsRoot::Compose() {
    _advertisement =
        std::make_unique<Advertisement>(std::make_unique<MediationReward>(scene()), *scene().Context().time);
    if (InterstitialLaunch* launch = _interstitialLaunch.Get()) {
        launch->Initialize(*_advertisement);
        if (_needInterstitialOnStart)
            StartCoroutine(launch->Execute());
    }
    if (ObjectTransitionView* view = _objectTransitionView.Get())
        view->Initialize(*_advertisement);
    if (RespawnOnCheckPoints* respawn = _respawn.Get())
        respawn->Initialize(*_advertisement);
}

}  // namespace vg
