// A scene object: name, layer, active flag, a Transform and a list of components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/Transform.h"

namespace vg {

class Scene;

// Holds its Transform by value and owns its components, so both live exactly as long as the
// object. Parent and child links run through the Transform, and the hierarchy searches below
// follow them. The scene is told of attached components and of changes to the active state.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, const std::string& name);
    ~GameObject() override;

    // The text is shared and kept for the whole process, so the reference outlives the object;
    // SetName points the object at another text and leaves this one unchanged.
    const std::string& Name() const { return *_name; }
    void SetName(const std::string& name);
    int Layer() const { return _layer; }
    // Colliders on the object hear of it (the physics index keeps each collider's layer).
    void SetLayer(int layer);
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return *_tag; }
    void SetTag(const std::string& tag);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // The scene hears of the change only when all ancestors are active. Under an inactive parent
    // just the flag changes, since the object is inactive in the hierarchy either way.
    void SetActive(bool active);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The raw list, in the order of adding; unlike GetComponent it does not filter out destroyed
    // components.
    const ComponentList& Components() const { return _components; }

    // Calls fn on every behaviour of this object (physics notifications, focus and quit).
    template <typename Fn>
    void ForEachBehaviour(Fn&& fn);

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component, BehaviourPhases phases);

    // Small fields first: they fill the end of the base's storage.
    bool _activeSelf = true;
    bool _persistent = false;
    int _layer = 0;
    Scene* _scene;
    // One shared copy per distinct name and tag: few exist (a world's blocks share one), every object has
    // both.
    const std::string* _name;
    const std::string* _tag;
    Transform _transform;
    ComponentList _components;
    uint32_t _sceneIndex = 0;
};

namespace detail {
// Finds at compile time which calls T overrides. The type of &T::Update names the class that
// declares the function: it is void (Behaviour::*)() when merely inherited, and something else
// once T or a class between them overrides it. This needs each of the four names to be accessible
// in T and not overloaded. A type that is no Behaviour keeps the defaults.
template <typename T>
BehaviourPhases PhasesOf() {
    BehaviourPhases p;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        p.update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        p.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        p.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        p.start = !std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>;
    }
    return p;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The constructor of T runs before the component has an object, so it must not use
    // gameObject(), transform() or scene().
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // Attach links the component and lists it before telling the scene, so it can already be found
    // through GetComponent at that point. The raw pointer stays good because only ownership moves.
    Attach(std::move(component), detail::PhasesOf<T>());
    return raw;
}

// Returns the first match in the order of adding, or null. T may also be an interface the
// component implements. Disabled behaviours are found too.
template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get()))
                return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get()))
                out.push_back(t);
    return out;
}

// Searches depth first, this object before its children. Without includeInactive an inactive
// object ends the search of its whole branch, though disabled behaviours on active objects still
// match.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : _transform.Children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

// Gives matches in the same order as GetComponentInChildren searches: own components first, then
// each child's branch in turn.
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy())
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : _transform.Children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// Starts with this object itself and goes up to the root, whether or not the objects are active.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (T* c = t->gameObject().GetComponent<T>())
            return c;
    return nullptr;
}

template <typename Fn>
void GameObject::ForEachBehaviour(Fn&& fn) {
    // Index loop: a callback may add components.
    for (size_t i = 0; i < _components.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(_components[i].get());
        if (b && !b->IsDestroyed() && b->IsActiveAndEnabled())
            fn(*b);
    }
}

// Defined here because it needs the complete GameObject; the component must already be attached.
template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

// A weak handle to a transform: reads as missing once its object is destroyed.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(Transform* transform) : _object(transform ? &transform->gameObject() : nullptr) {}
    TransformRef(Transform& transform) : _object(&transform.gameObject()) {}

    Transform* Get() const {
        // The transform is part of its object, so a weak reference to the object covers both. Test
        // the handle before using * or ->, as a missing transform gives null here.
        GameObject* object = _object.Get();
        return object ? &object->transform() : nullptr;
    }
    Transform* operator->() const { return Get(); }
    Transform& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<GameObject> _object;
};

}  // namespace vg
