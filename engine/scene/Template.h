// Templates: named recipes that build a fresh object tree, and a prototype to inspect without placing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace vg {

class GameObject;
class Scene;
class Transform;

class Template {
public:
    // The builder creates the tree's root (and anything under it) in the given scene and returns the root.
    using Builder = std::function<GameObject*(Scene&)>;

    Template(std::string name, Builder builder);
    ~Template();

    const std::string& Name() const { return _name; }

    // Builds a fresh copy placed at position/rotation (world), under parent if given.
    GameObject* Instantiate(Scene& scene, Vector3 position = {}, Quaternion rotation = {},
                            Transform* parent = nullptr) const;
    // Builds a copy under parent keeping the template's own local placement.
    GameObject* InstantiateLocal(Scene& scene, Transform* parent) const;

    // The template's root as built, in a private scene where nothing runs; for inspection only.
    GameObject& Prototype() const;
    template <typename T>
    T* Inspect() const;

private:
    GameObject* Build(Scene& scene) const;

    std::string _name;
    Builder _builder;
    mutable std::unique_ptr<Scene> _prototypeScene;
    mutable GameObject* _prototype = nullptr;
};

// "A template or none": shared, outliving the scenes that use it.
using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace vg

#include "engine/scene/GameObject.h"

namespace vg {
template <typename T>
T* Template::Inspect() const {
    return Prototype().GetComponent<T>();
}
}  // namespace vg
