// The live set of scene objects and the driver of their life cycle: creation, activation,
// the per-frame phases, routines, and destruction deferred to the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Scene {
public:
    // An inert scene never calls life-cycle methods: it holds template prototypes for inspection.
    explicit Scene(EngineContext* context = nullptr, bool inert = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    EngineContext& Context() const { return *_context; }
    bool Inert() const { return _inert; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Marks for destruction at the end of the frame, or after delay seconds of scaled time.
    void Destroy(Object* object, float delay = 0.0f);
    void Destroy(GameObject* object, float delay = 0.0f) { Destroy(static_cast<Object*>(object), delay); }
    void DestroyImmediate(Object* object);
    // Kept across scene loads (with its descendants).
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(const std::string& name) const;
    // The active objects with the tag, in the scene's order: a string compare an object, cheaper
    // than looking through every object's components.
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    size_t ObjectCount() const { return _objects.size() - _objectHoles; }

    // While building a batch (a template, a whole scene), components wake only when the batch ends,
    // so they see the fields their builder set.
    void BeginBatch();
    void EndBatch();

    // Frame phases, called by the frame loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines(float deltaTime);
    void RunLateUpdate();
    void TickDelayedDestroys(float deltaTime);
    void FlushDestroyed();
    void SendApplicationFocus(bool focused);
    // Runs a callback as the frame phases do: an exception is logged and the frame goes on.
    void Guarded(const std::function<void()>& fn);
    void SendApplicationQuit();
    // Destroys every object not kept across loads, at once.
    void ClearForLoad();
    // Destroys everything, persistent objects included (shutdown).
    void Clear();

private:
    friend class GameObject;
    friend class Behaviour;
    enum Phase { PhaseUpdate, PhaseFixed, PhaseLate, PhaseRoutines, PhaseCount };

    void OnComponentAttached(GameObject& go, Component& component, BehaviourPhases phases);
    void Wake(Behaviour& b);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void OnActiveChanged(GameObject& go, bool active);
    void OnEnabledChanged(Behaviour& b);
    void RegisterRoutines(Behaviour& b);
    void MarkPending(GameObject& go);
    void DestroyNow(GameObject* go);
    // Destroys every root (and its tree), the persistent ones too unless kept.
    void DestroyRoots(bool keepPersistent);
    void CloseObjectHoles() const;
    // The live objects; a scene being cleared leaves holes that close on the next read.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const {
        CloseObjectHoles();
        return _objects;
    }
    void DestroyComponentNow(Component* c);
    void Unregister(Behaviour& b);
    void RunPhase(Phase phase);
    template <typename Fn>
    void Guard(Fn&& fn);

    EngineContext* _context;
    EngineContext _ownContext;
    bool _inert;
    int _batchDepth = 0;
    std::vector<Ref<Behaviour>> _pendingWake;
    mutable std::vector<std::unique_ptr<GameObject>> _objects;
    mutable size_t _objectHoles = 0;  // null slots in _objects while clearing
    bool _bulk = false;
    std::vector<Behaviour*> _phaseLists[PhaseCount];
    bool _phaseDirty[PhaseCount]{};
    std::vector<Ref<Behaviour>> _startQueue;
    struct DelayedDestroy {
        Ref<Object> object;
        float remaining;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<Ref<Object>> _destroyQueue;
    bool _clearing = false;
};

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& go : Objects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->ActiveInHierarchy()))
            continue;
        if (T* t = go->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& go : Objects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->ActiveInHierarchy()))
            continue;
        for (T* t : go->GetComponents<T>())
            out.push_back(t);
    }
    return out;
}

}  // namespace vg
