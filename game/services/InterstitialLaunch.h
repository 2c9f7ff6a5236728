// Shows an interstitial as soon as the scene's advertisement has been handed over.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vg {

class Advertisement;

class InterstitialLaunch final : public Behaviour {
public:
    // Borrowed: the advertisement lives as long as the scene.
    void Initialize(Advertisement& advertisement) { _advertisement = &advertisement; }
    // A routine for the caller to start on a component of its own.
    Routine Execute();

private:
    Advertisement* _advertisement = nullptr;
};

}  // namespace vg
