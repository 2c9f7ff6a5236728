/*
 * Steps time-based animations: a tween turns elapsed time into progress from 0 to 1, bends it with
 * an easing curve and hands the result to its stored callback. TweenRunner builds such tweens,
 * keeps them in one list and advances them from BeginFrame. Killing or completing a tween only
 * sets a flag; the runner drops flagged tweens once the whole list has been advanced.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vg {

Tween::Tween(std::function<void(float)> apply, float duration)
    : _apply(std::move(apply)), _duration(duration) {
    if (!_apply)
        throw NullReferenceException("Tween needs something to animate");
    if (duration < 0)
        throw ArgumentOutOfRangeException("duration");
}

float Tween::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
    }
    return t;
}

bool Tween::Advance(float dt) {
    if (_killed || _completed)
        return false;
    // The separate flag tells a tween that never had a target from one whose target is gone; only
    // the latter is killed.
    if (_hasTarget) {
        if (!_target) {
            _killed = true;
            return false;
        }
    }
    _elapsed += dt;
    // One call may finish several passes, carrying leftover time over. With duration 1, Yoyo and
    // one loop, a first step of 1.25 applies the end value, keeps 0.25 and then applies progress
    // 0.75 on the way back.
    for (;;) {
        bool reversed = _loopType == LoopType::Yoyo && (_loopsDone % 2 == 1);
        if (_duration <= 0 || _elapsed < _duration) {
            float t = _duration <= 0 ? 1.0f : _elapsed / _duration;
            _apply(Evaluate(_ease, reversed ? 1 - t : t));
            if (_duration > 0)
                return true;
        }
        // One pass finished.
        _apply(Evaluate(_ease, reversed ? 0.0f : 1.0f));
        ++_loopsDone;
        // The count is of repeats after the first pass: 0 plays once, 2 plays three times.
        if (_loops >= 0 && _loopsDone > _loops) {
            _completed = true;
            if (_onComplete)
                _onComplete();
            return false;
        }
        _elapsed -= _duration;
        // A zero-length pass uses up no time, so an endless tween would never leave this loop
        // without returning here.
        if (_duration <= 0)
            return true;
    }
}

TweenPtr TweenRunner::Add(TweenPtr tween) {
    _tweens.push_back(tween);
    return tween;
}

TweenPtr TweenRunner::MovePosition(Transform& target, Vector3 to, float duration) {
    Vector3 from = target.Position();
    Ref<GameObject> ref(&target.gameObject());
    auto t = std::make_shared<Tween>(
        [ref, from, to](float k) {
            if (ref)
                ref->transform().SetPosition(Vector3::LerpUnclamped(from, to, k));
        },
        duration);
    t->SetTarget(target.gameObject());
    return Add(t);
}

TweenPtr TweenRunner::Rotate(Transform& target, Quaternion to, float duration) {
    Quaternion from = target.Rotation();
    Ref<GameObject> ref(&target.gameObject());
    auto t = std::make_shared<Tween>(
        [ref, from, to](float k) {
            if (ref)
                ref->transform().SetRotation(Quaternion::Slerp(from, to, k));
        },
        duration);
    t->SetTarget(target.gameObject());
    return Add(t);
}

TweenPtr TweenRunner::Float(float from, float to, float duration, std::function<void(float)> apply) {
    return Add(std::make_shared<Tween>(
        [from, to, apply = std::move(apply)](float k) { apply(from + (to - from) * k); }, duration));
}

void TweenRunner::BeginFrame(float unscaledDelta) {
    float scaled = _time.DeltaTime();
    // Index loop: an apply or completion callback may add tweens.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        // This copy keeps the tween alive and reachable if a callback's Add reallocates the list.
        TweenPtr t = _tweens[i];
        t->Advance(t->Unscaled() ? unscaledDelta : scaled);
    }
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->Active(); });
}

}  // namespace vg
