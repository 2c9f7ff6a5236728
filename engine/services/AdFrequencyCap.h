// How often the ad network fills an interstitial: not again within a set time of the last one
// shown, as real networks cap an interstitial's frequency. One per engine, so the cap holds across
// scene loads (a course restarted after its last ad still waits out the cap).
#pragma once

namespace vg {

class AdFrequencyCap {
public:
    // now and capSeconds in unscaled seconds: an open ad stops the game's clock, not this one.
    bool CanFill(float now, float capSeconds) const { return !_shown || now - _lastShown >= capSeconds; }
    void Shown(float now) {
        _shown = true;
        _lastShown = now;
    }

private:
    bool _shown = false;
    float _lastShown = 0;
};

}  // namespace vg
