/*
 * Puts the scene's timers, analytics source, interstitial launch and integrations root on one
 * object and connects them. The timers are made first because the source takes their pointers, and
 * the source and launch before the root, which takes both. The options supply what differs between
 * scenes, the services what is shared, and the returned struct gives the caller the created
 * components.
 */
#include "scenes/parts/SceneIntegrations.h"

#include "engine/scene/Scene.h"
#include "game/courses/ObjectTransitionView.h"
#include "game/courses/RespawnOnCheckPoints.h"
#include "game/services/IntegrationsRoot.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/TotalTimer.h"
#include "game/services/analytics/MetricaSource.h"
#include "game/skins/SkinChooseButton.h"
#include "scenes/GameServices.h"

namespace vg::scenes {

SceneIntegrations PlaceSceneIntegrations(Scene& scene, const GameServices& services,
                                         const SceneIntegrationsOptions& options) {
    SceneIntegrations made;
    GameObject* integrations = scene.CreateGameObject("Integrations");
    // A scene without a level gets no level timer; the null pointer is then passed on to the
    // source and returned to the caller.
    if (options.level)
        made.levelTimer = integrations->AddComponent<LevelTimer>(*options.level);
    made.totalTimer = integrations->AddComponent<TotalTimer>(TotalTimeSaveKey);
    made.metricaSource = integrations->AddComponent<MetricaSource>();
    MetricaSource::Parts source;
    source.sandboxStartLevelButton = options.sandboxStartLevelButton;
    source.onlyUpStartLevelButton = options.onlyUpStartLevelButton;
    source.bedWarsStartLevelButton = options.bedWarsStartLevelButton;
    source.obbyStartLevelButton = options.obbyStartLevelButton;
    source.bedWarsWinLevelButtons = options.bedWarsWinLevelButtons;
    source.obbyWinLevelButtons = options.obbyWinLevelButtons;
    source.levelTimer = made.levelTimer;
    source.totalTimer = made.totalTimer;
    made.metricaSource->Setup(std::move(source));
    made.interstitialLaunch = integrations->AddComponent<InterstitialLaunch>();
    made.root = integrations->AddComponent<IntegrationsRoot>();
    IntegrationsRoot::Parts parts;
    parts.metricaSource = made.metricaSource;
    parts.secondAnalytics = services.secondAnalytics;
    parts.mobileAnalytics = services.mobileAnalytics;
    parts.interstitialLaunch = made.interstitialLaunch;
    parts.needInterstitialOnStart = options.needInterstitialOnStart;
    // The pointers are passed on as the options hold them, so an entry is null when the scene did
    // not set that user.
    parts.advertisementUsers = {options.objectTransitionView, options.skinChooseButton, options.respawn};
    made.root->Setup(parts);
    return made;
}

}  // namespace vg::scenes
