/*
 * Owns the scene's advertisement and lends it to the interstitial launch, and separately checks
 * off the play-time timers frame by frame.
 */
#include "scenes/parts/SceneAdvertisement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/services/Advertisement.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/LevelTimer.h"
#include "game/services/MediationReward.h"
#include "game/services/TotalTimer.h"

namespace vg::scenes {

// Defined here, where Advertisement is a complete type; the header only declares it, and the
// owning unique_ptr needs the full type to destroy it.
SceneAdvertisement::SceneAdvertisement() = default;
SceneAdvertisement::~SceneAdvertisement() = default;

void SceneAdvertisement::Setup(InterstitialLaunch& launch) {
    _advertisement =
        std::make_unique<Advertisement>(std::make_unique<MediationReward>(scene()), *scene().Context().time);
    // The launch gets a reference to an object owned here.
    launch.Initialize(*_advertisement);
}

void PlayTimeMarks::Update() {
    if (LevelTimer* timer = _levelTimer.Get(); timer && !timer->Checked())
        timer->Check();
    if (TotalTimer* timer = _totalTimer.Get(); timer && !timer->Checked())
        timer->Check();
}

}  // namespace vg::scenes
