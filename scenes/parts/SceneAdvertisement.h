// The scene's advertisement while the scene holds no integrations root: the guard over this
// build's ad network, handed to the scene's interstitial launches, owned for the scene's life.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/services/LevelTimer.h"
#include "game/services/TotalTimer.h"

namespace vg {

class Advertisement;
class InterstitialLaunch;

namespace scenes {

class SceneAdvertisement final : public Behaviour {
public:
    SceneAdvertisement();
    ~SceneAdvertisement() override;

    // Builds the advertisement over the ad network of this scene and hands it to the launch.
    void Setup(InterstitialLaunch& launch);
    Advertisement* Get() const { return _advertisement.get(); }

private:
    std::unique_ptr<Advertisement> _advertisement;
};

// Play-time marks acknowledged as soon as they come, so that the next milestone can move them
// while the scene holds no analytics source to report them.
class PlayTimeMarks final : public Behaviour {
public:
    PlayTimeMarks(LevelTimer* levelTimer, TotalTimer* totalTimer)
        : _levelTimer(levelTimer), _totalTimer(totalTimer) {}
    void Update() override;

private:
    Ref<LevelTimer> _levelTimer;
    Ref<TotalTimer> _totalTimer;
};

}  // namespace scenes
}  // namespace vg
