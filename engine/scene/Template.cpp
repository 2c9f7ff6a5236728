/*
 * Turns a stored builder into object trees. Both instantiate methods run Build inside a scene
 * batch and differ in whether the root is then moved to a world placement, while Prototype builds
 * one copy and keeps it.
 */
#include "engine/scene/Template.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"

namespace vg {

Template::Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {
    if (!_builder)
        throw NullReferenceException("Template '" + _name + "' has no builder");
}

// Defined here, where Scene is complete, because the unique_ptr member has to delete one.
Template::~Template() = default;

GameObject* Template::Build(Scene& scene) const {
    GameObject* root = _builder(scene);
    if (!root)
        throw InvalidOperationException("Template '" + _name + "' built nothing");
    return root;
}

GameObject* Template::Instantiate(Scene& scene, Vector3 position, Quaternion rotation,
                                  Transform* parent) const {
    scene.BeginBatch();
    GameObject* root = nullptr;
    try {
        root = Build(scene);
        // Parenting comes first, since the world placement below is converted to local values
        // through the new parent.
        if (parent)
            root->transform().SetParent(parent, false);
        root->transform().SetPositionAndRotation(position, rotation);
    } catch (...) {
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
    return root;
}

GameObject* Template::InstantiateLocal(Scene& scene, Transform* parent) const {
    scene.BeginBatch();
    GameObject* root = nullptr;
    try {
        root = Build(scene);
        if (parent)
            root->transform().SetParent(parent, false);
    } catch (...) {
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
    return root;
}

// Built on first use; if the builder throws, _prototype stays null and the next call starts again
// with a new scene.
GameObject& Template::Prototype() const {
    if (!_prototype) {
        _prototypeScene = std::make_unique<Scene>(nullptr, true);
        _prototype = Build(*_prototypeScene);
    }
    return *_prototype;
}

}  // namespace vg
