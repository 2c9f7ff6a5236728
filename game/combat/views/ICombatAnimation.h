// The combat moves a character's animation plays: a swing, a shot and holding a gun up to aim.
#pragma once

namespace vg {

class ICombatAnimation {
public:
    virtual ~ICombatAnimation() = default;
    virtual void Hit() = 0;
    virtual void Shoot() = 0;
    virtual void EnableZoom() = 0;
    virtual void DisableZoom() = 0;
};

}  // namespace vg
