// The hand swing when the holder places or digs: plays the hit on the hands layer, then fades the
// layer out.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/blocks/IBlockAnimation.h"

namespace vg {

class BlockAnimator : public Behaviour, public IBlockAnimation {
public:
    static constexpr const char* Attack = "Hit";
    static constexpr const char* Idle = "Idle";
    static constexpr int HandsLayerIndex = 1;

    struct Settings {
        Animator* animator = nullptr;      // the body; needs a hands layer
        Animator* handAnimator = nullptr;  // optional: the first-person hands
        GameObject* root = nullptr;        // the swing plays only while it is active
        float speedTransitionDuration = 0.1f;
        float hitDuration = 0.3f;
    };

    explicit BlockAnimator(const Settings& settings);

    // Restarts the swing from its beginning.
    void Place() override;
    bool Swinging() const { return _swinging; }

private:
    Routine Swing();
    float FrameTime() const;

    Ref<Animator> _handAnimator;
    Ref<Animator> _animator;
    Ref<GameObject> _root;
    float _speedTransitionDuration;
    float _hitDuration;
    bool _swinging = false;
};

}  // namespace vg
