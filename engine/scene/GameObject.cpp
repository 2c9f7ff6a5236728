#include "engine/scene/GameObject.h"

#include <unordered_set>

#include "engine/scene/Scene.h"

namespace vg {

namespace {
// Names and tags of objects, kept for the process: scene data names them, so there are few. Never
// freed, since objects may outlive static teardown. The last one asked for answers without a lookup:
// objects are made in runs of one name.
const std::string& Interned(const std::string& text) {
    static auto* texts = new std::unordered_set<std::string>{std::string()};
    static const std::string* last = &*texts->begin();
    if (*last != text)
        last = &*texts->insert(text).first;
    return *last;
}
const std::string& Untagged() {
    static const std::string& empty = Interned(std::string());
    return empty;
}
}  // namespace

GameObject::GameObject(Scene& scene, const std::string& name)
    : _scene(&scene), _name(&Interned(name)), _tag(&Untagged()), _transform(*this) {}

void GameObject::SetName(const std::string& name) {
    _name = &Interned(name);
}

void GameObject::SetTag(const std::string& tag) {
    _tag = &Interned(tag);
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    bool parentActive = !_transform.Parent() || _transform.Parent()->gameObject().ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive && !IsDestroyed())
        _scene->OnActiveChanged(*this, active);
}

void GameObject::SetLayer(int layer) {
    if (_layer == layer)
        return;
    _layer = layer;
    _transform.TellWatchers();
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : _transform.Children())
        c->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> component, BehaviourPhases phases) {
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(*this, c, phases);
}

}  // namespace vg
