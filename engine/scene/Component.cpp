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

void Behaviour::StartCoroutine(Routine routine) {
    if (IsDestroyed() || !gameObject().ActiveInHierarchy())
        return;
    auto owned = std::make_unique<Routine>(std::move(routine));
    Routine* r = owned.get();
    _routines.push_back(std::move(owned));
    scene().RegisterRoutines(*this);
    r->Begin();
}

void Behaviour::StopAllCoroutines() {
    // Routines may stop themselves from inside; destroy them only between ticks.
    for (auto& r : _routines)
        *r = Routine();
}

int Behaviour::RunningRoutines() const {
    int n = 0;
    for (const auto& r : _routines)
        n += !r->Done();
    return n;
}

void Behaviour::Invoke(std::function<void()> action, float delay) {
    _delayed.push_back({delay, std::move(action)});
    scene().RegisterRoutines(*this);
}

void Behaviour::CancelInvoke() {
    for (auto& d : _delayed)
        d.action = nullptr;
}

void Behaviour::TickRoutines(float deltaTime) {
    size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        Routine* r = _routines[i].get();
        r->Tick(deltaTime);
        if (IsDestroyed() || !gameObject().ActiveInHierarchy())
            break;
    }
    std::erase_if(_routines, [](const auto& r) { return r->Done(); });
    count = _delayed.size();
    for (size_t i = 0; i < count && i < _delayed.size(); ++i) {
        if (!_delayed[i].action)
            continue;
        _delayed[i].remaining -= deltaTime;
        if (_delayed[i].remaining <= 0.0f) {
            auto action = std::move(_delayed[i].action);
            _delayed[i].action = nullptr;
            action();
            if (IsDestroyed())
                return;
        }
    }
    std::erase_if(_delayed, [](const auto& d) { return !d.action; });
}

}  // namespace vg
