// Components attach behaviour and data to a GameObject; Behaviour receives the frame's life-cycle calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace vg {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    template <typename T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
};

// Which per-frame calls a behaviour type overrides; set when it is added so the scene only
// calls behaviours that asked for a phase.
// Bits, so that every behaviour (a block's collider too) keeps them in one byte.
struct BehaviourPhases {
    bool update : 1 = false;
    bool fixedUpdate : 1 = false;
    bool lateUpdate : 1 = false;
    // Whether it has a Start of its own; one with neither that nor per-frame calls is started at once.
    bool start : 1 = true;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Life-cycle calls, in the order the scene makes them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Starts a routine at once; it runs until its first wait and then once per frame after the updates.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    int RunningRoutines() const;
    // Calls action after delay seconds of scaled time, unless the behaviour is destroyed first.
    void Invoke(std::function<void()> action, float delay);
    void CancelInvoke();

    bool Started() const { return _started; }

protected:
    // For behaviours that must wait for someone to enable them: no OnEnable until then.
    explicit Behaviour(bool startsEnabled) : _enabled(startsEnabled) {}

private:
    friend class Scene;
    friend class GameObject;
    void TickRoutines(float deltaTime);

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    BehaviourPhases _phases;
    static constexpr uint32_t NotListed = 0xFFFFFFFFu;
    uint32_t _phaseIndex[4] = {NotListed, NotListed, NotListed, NotListed};
    // Routines and delayed calls, made on first use: most behaviours (every block's collider) have none.
    struct Delayed {
        float remaining;
        std::function<void()> action;
    };
    struct Schedule {
        std::vector<std::unique_ptr<Routine>> routines;
        std::vector<Delayed> delayed;
    };
    Schedule& Scheduled();
    bool NothingScheduled() const {
        return !_schedule || (_schedule->routines.empty() && _schedule->delayed.empty());
    }
    void ClearSchedule() {
        if (_schedule) {
            _schedule->routines.clear();
            _schedule->delayed.clear();
        }
    }
    std::unique_ptr<Schedule> _schedule;
};

// dynamic_cast<T*> for components, remembered per concrete type: hot loops (the interface walk,
// physics notifications, GetComponent) ask the same few questions of the same few types every frame.
template <typename T>
T* ComponentCast(Component* c) {
    if (!c)
        return nullptr;
    static constexpr std::ptrdiff_t NotT = PTRDIFF_MIN;
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        it = offsets.emplace(type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : NotT).first;
    }
    return it->second == NotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

}  // namespace vg
