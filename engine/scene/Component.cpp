/*
 * Runs a behaviour's coroutines and delayed calls, and passes changes of its enabled flag on to
 * the scene. StartCoroutine and Invoke add entries to a schedule made on first use and register
 * the behaviour with the scene; TickRoutines then advances the entries and removes the finished
 * ones. Callbacks may add entries during a tick, so its loops go by index up to a count taken
 * beforehand, and new entries wait for the next tick.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

Transform& Component::transform() const {
    return _gameObject->transform();
}
Scene& Component::scene() const {
    return _gameObject->scene();
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!IsDestroyed())
        scene().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && gameObject().ActiveInHierarchy();
}

Behaviour::Schedule& Behaviour::Scheduled() {
    if (!_schedule)
        _schedule = std::make_unique<Schedule>();
    return *_schedule;
}

void Behaviour::StartCoroutine(Routine routine) {
    // The enabled flag is not asked: a disabled behaviour on an active object can still start
    // routines. Otherwise the request is dropped silently.
    if (IsDestroyed() || !gameObject().ActiveInHierarchy())
        return;
    auto owned = std::make_unique<Routine>(std::move(routine));
    Routine* r = owned.get();
    Scheduled().routines.push_back(std::move(owned));
    scene().RegisterRoutines(*this);
    // Begin may itself start routines. That can move the owners in the list but not the routine,
    // so r stays good.
    r->Begin();
}

void Behaviour::StopAllCoroutines() {
    // Routines may stop themselves from inside; destroy them only between ticks.
    if (_schedule)
        for (auto& r : _schedule->routines)
            *r = Routine();
}

int Behaviour::RunningRoutines() const {
    int n = 0;
    if (_schedule)
        for (const auto& r : _schedule->routines)
            n += !r->Done();
    return n;
}

void Behaviour::Invoke(std::function<void()> action, float delay) {
    Scheduled().delayed.push_back({delay, std::move(action)});
    scene().RegisterRoutines(*this);
}

void Behaviour::CancelInvoke() {
    if (_schedule)
        for (auto& d : _schedule->delayed)
            d.action = nullptr;
}

void Behaviour::TickRoutines(float deltaTime) {
    if (!_schedule)
        return;
    // The schedule stays put while its behaviour lives, so these names stay good through the calls.
    auto& routines = _schedule->routines;
    auto& delayed = _schedule->delayed;
    size_t count = routines.size();
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        Routine* r = routines[i].get();
        r->Tick(deltaTime);
        if (IsDestroyed() || !gameObject().ActiveInHierarchy())
            break;
    }
    std::erase_if(routines, [](const auto& r) { return r->Done(); });
    count = delayed.size();
    for (size_t i = 0; i < count && i < delayed.size(); ++i) {
        if (!delayed[i].action)
            continue;
        delayed[i].remaining -= deltaTime;
        // With a delay of 0.05 and ticks of 0.02, remaining goes 0.03, 0.01, -0.01 and the action
        // runs on the third tick.
        if (delayed[i].remaining <= 0.0f) {
            // Taken out before the call, because the action may call Invoke, which can move the
            // entries, or CancelInvoke, which clears them. The emptied slot is erased below.
            auto action = std::move(delayed[i].action);
            delayed[i].action = nullptr;
            action();
            if (IsDestroyed())
                return;
        }
    }
    std::erase_if(delayed, [](const auto& d) { return !d.action; });
}

}  // namespace vg
