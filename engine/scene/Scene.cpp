/*
 * Carries behaviours from attachment to destruction: attaching lists one under the phases it asks
 * for, activation wakes and enables it, RunStarts gives it its Start, and from then on RunPhase
 * calls it. Phase lists hold raw pointers, so a behaviour must leave them through Unregister
 * before it is freed; the queues hold Ref and skip dead entries. Destroy marks and queues, and
 * FlushDestroyed does the tearing down. Callbacks may re-enter the scene, so flags are set before
 * a call and queues are moved out before a loop.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace vg {

// Only the address of _ownContext is taken here: it is declared after _context and not constructed
// yet, so it must not be read at this point.
Scene::Scene(EngineContext* context, bool inert)
    : _context(context ? context : &_ownContext), _inert(inert) {}

Scene::~Scene() {
    // Runs OnDisable and OnDestroy while the lists and queues those callbacks may touch still
    // exist.
    Clear();
}

template <typename Fn>
void Scene::Guard(Fn&& fn) {
    // A failing callback is reported and the frame goes on, as a broken script does in any engine.
    try {
        // Only std::exception and types derived from it stop here. Anything else thrown passes on
        // to the caller, and DestroyRoots restores its state for that case.
        fn();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // The index is the slot in _objects, holes included, so DestroyNow can find the owner without
    // a search. Whatever moves a slot must rewrite it.
    raw->_sceneIndex = static_cast<uint32_t>(_objects.size());
    _objects.push_back(std::move(go));
    if (parent)
        raw->transform().SetParent(parent, false);
    return raw;
}

void Scene::OnComponentAttached(GameObject& go, Component& component, BehaviourPhases phases) {
    auto* b = ComponentCast<Behaviour>(&component);
    if (!b || _inert)
        return;
    b->_phases = phases;
    auto list = [&](Phase p) {
        // The position is noted before the push, so it equals the slot the pointer lands in;
        // Unregister relies on it.
        b->_phaseIndex[p] = static_cast<uint32_t>(_phaseLists[p].size());
        _phaseLists[p].push_back(b);
    };
    if (phases.update)
        list(PhaseUpdate);
    if (phases.fixedUpdate)
        list(PhaseFixed);
    if (phases.lateUpdate)
        list(PhaseLate);
    if (_batchDepth > 0) {
        _pendingWake.emplace_back(b);
        return;
    }
    if (go.ActiveInHierarchy()) {
        Wake(*b);
        // Read after Wake, because Awake may have switched the behaviour off.
        if (b->_enabled)
            Enable(*b);
    }
}

void Scene::Wake(Behaviour& b) {
    if (b._awoken || b.IsDestroyed())
        return;
    // Set before the call, so a nested Wake from inside Awake does nothing, and an Awake that
    // throws is not tried again.
    b._awoken = true;
    Guard([&] { b.Awake(); });
}

void Scene::Enable(Behaviour& b) {
    if (b._enabledCalled || b.IsDestroyed())
        return;
    b._enabledCalled = true;
    Guard([&] { b.OnEnable(); });
    if (!b._started && !b._startQueued) {
        const BehaviourPhases& p = b._phases;
        if (!p.start && !p.update && !p.fixedUpdate && !p.lateUpdate) {
            // Nothing waits for its start (a block's collider): no queue entry, no handle to it.
            b._started = true;
            return;
        }
        // Marks the queue entry, so switching off and on again before RunStarts doesn't queue a
        // second one. Start comes once in a lifetime, while OnEnable comes with each enabling.
        b._startQueued = true;
        _startQueue.emplace_back(&b);
    }
}

void Scene::Disable(Behaviour& b) {
    if (!b._enabledCalled)
        return;
    b._enabledCalled = false;
    Guard([&] { b.OnDisable(); });
}

void Scene::OnEnabledChanged(Behaviour& b) {
    if (_inert || !b._gameObject->ActiveInHierarchy() || _batchDepth > 0)
        return;
    if (b._enabled) {
        Wake(b);
        Enable(b);
    } else {
        Disable(b);
    }
}

void Scene::OnActiveChanged(GameObject& go, bool active) {
    if (_inert || _batchDepth > 0)
        return;
    // Walks by index with the size read anew, since a callback may add components and move the
    // storage.
    for (size_t i = 0; i < go._components.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(go._components[i].get());
        if (!b || b->IsDestroyed())
            continue;
        if (active) {
            Wake(*b);
            if (b->_enabled && go._activeSelf)
                Enable(*b);
        } else {
            Disable(*b);
            b->StopAllCoroutines();
        }
        if (!go._activeSelf && active)
            return;  // a callback switched it off again
    }
    // A copy, because callbacks may re-parent or add children while the loop runs.
    std::vector<Transform*> children = go.transform().Children();
    for (Transform* child : children) {
        GameObject& c = child->gameObject();
        // A child that is switched off itself was inactive before and stays so, and its subtree
        // with it.
        if (c._activeSelf && !c.IsDestroyed())
            OnActiveChanged(c, active);
    }
}

void Scene::BeginBatch() {
    ++_batchDepth;
}

void Scene::EndBatch() {
    // Only the outermost EndBatch wakes anything: at depth 2 the first call lowers it to 1 and
    // returns. A call without a matching BeginBatch is ignored.
    if (_batchDepth == 0 || --_batchDepth > 0)
        return;
    std::vector<Ref<Behaviour>> pending = std::move(_pendingWake);
    _pendingWake.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.Get();
        // Behaviours on inactive objects drop out of the list here; OnActiveChanged wakes them
        // when their object is switched on.
        if (!b || !b->_gameObject->ActiveInHierarchy())
            continue;
        Wake(*b);
        if (b->_enabled && b->_gameObject->ActiveInHierarchy())
            Enable(*b);
    }
}

void Scene::RegisterRoutines(Behaviour& b) {
    if (_inert || b._phaseIndex[PhaseRoutines] != Behaviour::NotListed)
        return;
    b._phaseIndex[PhaseRoutines] = static_cast<uint32_t>(_phaseLists[PhaseRoutines].size());
    _phaseLists[PhaseRoutines].push_back(&b);
}

void Scene::RunStarts() {
    // Starts may create further behaviours, which land in the emptied _startQueue and get their
    // Start in this same call, on the next round.
    while (!_startQueue.empty()) {
        std::vector<Ref<Behaviour>> queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.Get();
            if (!b)
                continue;
            // Cleared even when Start is then skipped, so a behaviour disabled in the meantime is
            // queued again by its next Enable.
            b->_startQueued = false;
            if (b->_started || b->IsDestroyed() || !b->IsActiveAndEnabled())
                continue;
            b->_started = true;
            Guard([&] { b->Start(); });
        }
    }
}

void Scene::RunPhase(Phase phase) {
    // Counted once, so behaviours attached by a callback wait for the next run of this phase. The
    // list is indexed afresh on each pass, as those additions may reallocate it.
    size_t count = _phaseLists[phase].size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _phaseLists[phase][i];
        // A null slot is one Unregister emptied. The _started test keeps a behaviour from being
        // updated ahead of its Start.
        if (!b || b->IsDestroyed() || !b->_started || !b->IsActiveAndEnabled())
            continue;
        switch (phase) {
            case PhaseUpdate:
                Guard([&] { b->Update(); });
                break;
            case PhaseFixed:
                Guard([&] { b->FixedUpdate(); });
                break;
            case PhaseLate:
                Guard([&] { b->LateUpdate(); });
                break;
            default:
                break;
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPhase(PhaseFixed);
}
void Scene::RunUpdate() {
    RunPhase(PhaseUpdate);
}
void Scene::RunLateUpdate() {
    RunPhase(PhaseLate);
}

void Scene::RunRoutines(float deltaTime) {
    auto& list = _phaseLists[PhaseRoutines];
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!b || b->IsDestroyed())
            continue;
        if (b->_gameObject->ActiveInHierarchy())
            Guard([&] { b->TickRoutines(deltaTime); });
        // Read again, since the tick may have destroyed the behaviour, and Unregister then leaves
        // null in its slot.
        b = list[i];
        if (b && !b->IsDestroyed() && b->NothingScheduled()) {
            list[i] = nullptr;
            b->_phaseIndex[PhaseRoutines] = Behaviour::NotListed;
            _phaseDirty[PhaseRoutines] = true;
        }
    }
}

void Scene::Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed())
        return;
    if (delay > 0.0f) {
        // The object isn't marked yet and lives on as usual. If it is asked for twice, the entry
        // that runs out later finds it gone or already pending and has no effect.
        _delayedDestroys.push_back({Ref<Object>(object), delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole subtree reads as destroyed from now on, though only the top object is queued:
        // DestroyNow takes the rest with it.
        MarkPending(*go);
    } else {
        object->_pendingDestroy = true;
    }
    _destroyQueue.emplace_back(object);
}

void Scene::MarkPending(GameObject& go) {
    go._pendingDestroy = true;
    for (auto& c : go._components)
        c->_pendingDestroy = true;
    for (Transform* child : go.transform().Children())
        MarkPending(child->gameObject());
}

void Scene::DestroyImmediate(Object* object) {
    // Tests Alive and not IsDestroyed, so an object already pending can still be destroyed at
    // once.
    if (!object || !object->Alive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

void Scene::TickDelayedDestroys(float deltaTime) {
    for (size_t i = 0; i < _delayedDestroys.size();) {
        auto& d = _delayedDestroys[i];
        d.remaining -= deltaTime;
        // Already gone by other means, so the entry is dropped. After an erase the index stays
        // put, because the next entry has moved into this slot.
        if (!d.object) {
            _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<long>(i));
        } else if (d.remaining <= 0.0f) {
            Object* o = d.object.Get();
            _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<long>(i));
            Destroy(o);
        } else {
            ++i;
        }
    }
}

void Scene::FlushDestroyed() {
    // OnDestroy may queue more objects, so this repeats until none are left. When a parent and its
    // child are both queued, the parent's turn frees the child and the child's Ref then reads
    // null.
    while (!_destroyQueue.empty()) {
        std::vector<Ref<Object>> queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : queue) {
            Object* o = ref.Get();
            if (!o)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    for (int p = 0; p < PhaseCount; ++p) {
        if (!_phaseDirty[p])
            continue;
        auto& list = _phaseLists[p];
        // Keeps the order of the rest: [a, null, c] becomes [a, c], and c's index goes from 2 to
        // 1.
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->_phaseIndex[p] = static_cast<uint32_t>(i);
        _phaseDirty[p] = false;
    }
}

void Scene::Unregister(Behaviour& b) {
    for (int p = 0; p < PhaseCount; ++p) {
        uint32_t idx = b._phaseIndex[p];
        if (idx == Behaviour::NotListed)
            continue;
        // Emptied and not erased, so the other behaviours keep their recorded positions and a loop
        // over the list keeps its place.
        _phaseLists[p][idx] = nullptr;
        _phaseDirty[p] = true;
        b._phaseIndex[p] = Behaviour::NotListed;
    }
}

void Scene::DestroyNow(GameObject* go) {
    if (!go || !go->Alive())
        return;
    // The first object of a subtree marks all of it; below it only what callbacks added since.
    if (!go->_pendingDestroy) {
        MarkPending(*go);
    } else {
        for (auto& c : go->_components)
            c->_pendingDestroy = true;
        for (Transform* child : go->transform().Children())
            if (!child->gameObject()._pendingDestroy)
                MarkPending(child->gameObject());
    }
    // A copy, because each child detaches itself from this object as it goes. Children are torn
    // down before the parent's own callbacks run.
    std::vector<Transform*> children = go->transform().Children();
    for (Transform* child : children)
        DestroyNow(&child->gameObject());
    for (size_t i = 0; i < go->_components.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(go->_components[i].get());
        if (!b)
            continue;
        if (!_inert) {
            Disable(*b);
            // OnDestroy pairs with Awake: a behaviour that never woke, for instance on an object
            // that was never active, gets neither.
            if (b->_awoken)
                Guard([&] { b->OnDestroy(); });
        }
        Unregister(*b);
        b->ClearSchedule();
    }
    // Children created by the callbacks above go with their parent.
    children = go->transform().Children();
    for (Transform* child : children)
        DestroyNow(&child->gameObject());
    go->transform().DetachFromParent();
    // Read only after the callbacks, which may have destroyed other objects and so moved this one
    // to another slot.
    uint32_t idx = go->_sceneIndex;
    std::unique_ptr<GameObject> owned = std::move(_objects[idx]);
    if (_bulk) {
        // Clearing the scene: the list closes up once at the end instead of one move per object.
        ++_objectHoles;
    } else {
        // The last object fills the gap: destroying B in [A, B, C, D] gives [A, D, C] and D gets
        // index 1. This avoids shifting the list but changes its order.
        if (idx + 1 != _objects.size()) {
            _objects[idx] = std::move(_objects.back());
            _objects[idx]->_sceneIndex = idx;
        }
        _objects.pop_back();
    }
    // Freed last, once neither the scene's list nor the parent refers to it.
    owned.reset();
}

void Scene::CloseObjectHoles() const {
    if (_objectHoles == 0)
        return;
    size_t kept = 0;
    // Packs survivors forward in order: [A, null, B, null, C] becomes [A, B, C] with indexes 0, 1,
    // 2, and the resize drops the tail.
    for (auto& go : _objects)
        if (go) {
            go->_sceneIndex = static_cast<uint32_t>(kept);
            _objects[kept++] = std::move(go);
        }
    _objects.resize(kept);
    _objectHoles = 0;
}

void Scene::DestroyComponentNow(Component* c) {
    if (!c || !c->Alive())
        return;
    GameObject& go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (!_inert) {
            Disable(*b);
            if (b->_awoken)
                Guard([&] { b->OnDestroy(); });
        }
        Unregister(*b);
    }
    auto* it = std::find_if(go._components.begin(), go._components.end(),
                            [c](const auto& owned) { return owned.get() == c; });
    if (it != go._components.end())
        go._components.erase(it);
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object)
        object->transform().Root().gameObject()._persistent = true;
}

bool Scene::IsPersistent(const GameObject* object) const {
    const Transform* t = &object->transform();
    // Only the root's flag counts, as in DestroyRoots; a flag left on an object since moved under
    // another root has no effect.
    while (t->Parent())
        t = t->Parent();
    return t->gameObject()._persistent;
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& go : Objects())
        if (!go->IsDestroyed() && go->ActiveInHierarchy() && go->Name() == name)
            return go.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& go : Objects())
        if (!go->IsDestroyed() && go->Tag() == tag && go->ActiveInHierarchy())
            found.push_back(go.get());
    return found;
}

void Scene::Guarded(const std::function<void()>& fn) {
    Guard(fn);
}

void Scene::SendApplicationFocus(bool focused) {
    CloseObjectHoles();
    for (size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i])
            _objects[i]->ForEachBehaviour(
                [&](Behaviour& b) { Guard([&] { b.OnApplicationFocus(focused); }); });
}

void Scene::SendApplicationQuit() {
    CloseObjectHoles();
    for (size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i])
            _objects[i]->ForEachBehaviour([&](Behaviour& b) { Guard([&] { b.OnApplicationQuit(); }); });
}

void Scene::DestroyRoots(bool keepPersistent) {
    // Held as Ref, because tearing down one root may destroy another; that one then reads null and
    // DestroyNow skips it.
    std::vector<Ref<GameObject>> roots;
    for (const auto& go : Objects())
        if (!go->transform().Parent() && !(keepPersistent && go->_persistent))
            roots.emplace_back(go.get());
    // Every object of these trees goes: the scene's list closes up once, after the last of them.
    const bool outer = !_bulk;
    // A callback may get here again while a clearing runs. The inner call leaves the flag set for
    // the outer one to reset.
    _bulk = true;
    try {
        for (auto& r : roots)
            DestroyNow(r.Get());
    } catch (...) {
        if (outer)
            _bulk = false;
        CloseObjectHoles();
        throw;
    }
    if (outer)
        _bulk = false;
    CloseObjectHoles();
}

void Scene::ClearForLoad() {
    // Objects already marked go first, persistent ones among them. The second flush takes what the
    // callbacks queued and closes the gaps in the phase lists.
    FlushDestroyed();
    DestroyRoots(true);
    FlushDestroyed();
}

void Scene::Clear() {
    if (_clearing)
        return;
    _clearing = true;
    // Repeats because OnDestroy may create new root objects, which the collected list of roots
    // doesn't hold.
    while (!Objects().empty())
        DestroyRoots(false);
    _startQueue.clear();
    _delayedDestroys.clear();
    _destroyQueue.clear();
    for (auto& list : _phaseLists)
        list.clear();
    _clearing = false;
}

}  // namespace vg
