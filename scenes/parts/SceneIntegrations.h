// What connects a mode scene to the outside services and the play timers: its level timer, the
// run's total timer, the analytics source, the interstitial launch and the integrations root that
// composes them. Every mode scene and the hub place one.
#pragma once

#include <optional>
#include <vector>

#include "game/services/LevelTimer.h"

namespace vg {
class Button;
class IntegrationsRoot;
class InterstitialLaunch;
class MetricaSource;
class ObjectTransitionView;
class RespawnOnCheckPoints;
class Scene;
class SkinChooseButton;
class TotalTimer;
struct GameServices;
}  // namespace vg

namespace vg::scenes {

// The run's play time across scenes and runs, stored when the game quits.
inline constexpr const char* TotalTimeSaveKey = "TotalTimeSaveKey";

struct SceneIntegrationsOptions {
    // The mode whose time is counted; none in the hub.
    std::optional<LevelTimer::Level> level;
    bool needInterstitialOnStart = false;
    // Scene data for the analytics source; each optional.
    Button* sandboxStartLevelButton = nullptr;
    Button* onlyUpStartLevelButton = nullptr;
    Button* bedWarsStartLevelButton = nullptr;
    Button* obbyStartLevelButton = nullptr;
    std::vector<Button*> bedWarsWinLevelButtons;
    std::vector<Button*> obbyWinLevelButtons;
    // The components that show ads, each optional.
    ObjectTransitionView* objectTransitionView = nullptr;
    SkinChooseButton* skinChooseButton = nullptr;
    RespawnOnCheckPoints* respawn = nullptr;
};

struct SceneIntegrations {
    IntegrationsRoot* root = nullptr;
    MetricaSource* metricaSource = nullptr;
    InterstitialLaunch* interstitialLaunch = nullptr;
    LevelTimer* levelTimer = nullptr;
    TotalTimer* totalTimer = nullptr;
};

// The root still has to be listed in the scene's composition order.
SceneIntegrations PlaceSceneIntegrations(Scene& scene, const GameServices& services,
                                         const SceneIntegrationsOptions& options);

}  // namespace vg::scenes
