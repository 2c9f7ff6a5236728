// Placement of a scene object: local position, rotation and scale under an optional parent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace vg {

class GameObject;

// Told when a transform or one of its ancestors moved, or its object changed layer (colliders use
// it to update the physics index).
class ITransformWatcher {
public:
    virtual ~ITransformWatcher() = default;
    virtual void OnTransformChanged() = 0;
};

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 LossyScale() const;
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(_localPosition, _localRotation, _localScale); }
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());

    Transform* Parent() const { return _parent; }
    // Keeps the world placement by default, as reparenting a held item or a dropped block expects.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return _rare ? static_cast<int>(_rare->list.size() - _rare->holes) : 0; }
    Transform* GetChild(int index) const { return Children().at(static_cast<size_t>(index)); }
    // In sibling order. A child leaving marks its slot; the list closes up when next read, so that
    // removing many children (a world torn down, a pile of items taken) stays linear.
    const std::vector<Transform*>& Children() const {
        if (!_rare)
            return NoChildren();
        if (_rare->holes)
            CloseHoles();
        return _rare->list;
    }
    // Depth-first search by name among descendants, not this transform itself.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform& Root();

    void AddWatcher(ITransformWatcher* w);
    void RemoveWatcher(ITransformWatcher* w);
    // Counts changes to this transform or an ancestor.
    unsigned Version() const { return _version; }

private:
    friend class GameObject;
    friend class Scene;
    void Changed();
    // Watchers re-read what they keep of the object (place, size, layer).
    void TellWatchers();
    void DetachFromParent();
    void CloseHoles() const;
    static const std::vector<Transform*>& NoChildren();

    // Made with the first child or the second watcher: most transforms (every block's collider) are
    // leaves with one watcher.
    struct Rare {
        std::vector<Transform*> list;  // the children
        uint32_t holes = 0;            // null slots in list
        std::vector<ITransformWatcher*> moreWatchers;
    };
    Rare& MakeRare() const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    mutable std::unique_ptr<Rare> _rare;
    // Watchers in the order they came: nearly always one (a collider), kept inline.
    ITransformWatcher* _watcher = nullptr;
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1, 1, 1};
    unsigned _version = 0;
    mutable uint32_t _siblingIndex = 0;  // slot in the parent's child list
};

}  // namespace vg
