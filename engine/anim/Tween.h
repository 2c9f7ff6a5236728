// Tweens: animate a position, a rotation or any float over a duration, with optional looping
// back and forth. A tween bound to a scene object ends when that object is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameLoop.h"

namespace vg {

class Transform;
class Time;

enum class Ease { Linear, InQuad, OutQuad, InOutSine };
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween(std::function<void(float)> apply, float duration);

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    // loops < 0: forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        _loops = loops;
        _loopType = type;
        return *this;
    }
    // The tween ends by itself once the target is destroyed.
    Tween& SetTarget(const Object& target) {
        _target = Ref<const Object>(&target);
        _hasTarget = true;
        return *this;
    }
    Tween& OnComplete(std::function<void()> done) {
        _onComplete = std::move(done);
        return *this;
    }
    // Counts unscaled time (menus while the game is paused).
    Tween& SetUnscaled(bool unscaled) {
        _unscaled = unscaled;
        return *this;
    }

    void Kill() { _killed = true; }
    bool Active() const { return !_killed && !_completed; }
    bool Unscaled() const { return _unscaled; }
    // Advances; answers false once finished or killed.
    bool Advance(float dt);

    static float Evaluate(Ease ease, float t);

private:
    std::function<void(float)> _apply;
    std::function<void()> _onComplete;
    float _duration;
    float _elapsed = 0;
    int _loops = 0;
    int _loopsDone = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Linear;
    Ref<const Object> _target;
    bool _hasTarget = false;
    bool _killed = false;
    bool _completed = false;
    bool _unscaled = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// Runs every tween at the start of each frame (a frame system owned by the engine).
class TweenRunner final : public IFrameSystem {
public:
    explicit TweenRunner(Time& time) : _time(time) {}

    TweenPtr Add(TweenPtr tween);
    TweenPtr MovePosition(Transform& target, Vector3 to, float duration);
    TweenPtr Rotate(Transform& target, Quaternion to, float duration);
    TweenPtr Float(float from, float to, float duration, std::function<void(float)> apply);
    size_t ActiveCount() const { return _tweens.size(); }

    void BeginFrame(float unscaledDelta) override;

private:
    Time& _time;
    std::vector<TweenPtr> _tweens;
};

}  // namespace vg
