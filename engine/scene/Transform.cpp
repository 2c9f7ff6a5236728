/*
 * Stores placement relative to the parent and works out world values on demand by walking up the
 * parent chain, so reads cost more the deeper the transform sits. Setters that take world values
 * convert them to local ones first. Each placement change ends in Changed, which carries the news
 * down the subtree. The child list may hold null slots, so read it through Children(), which
 * closes them.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

namespace vg {

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Changed();
}
void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.Normalized();
    Changed();
}
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Changed();
}

Vector3 Transform::Position() const {
    return _parent ? _parent->LocalToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

Quaternion Transform::Rotation() const {
    return _parent ? (_parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

// Multiplies scales axis by axis and ignores rotation: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1).
// Under a rotated child of an unevenly scaled parent the result is only approximate.
Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * world : world);
}

// Writes both fields before the single Changed, so watchers are told once and don't see the new
// position with the old rotation.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(p);
        _localRotation = (Quaternion::Inverse(_parent->Rotation()) * q).Normalized();
    } else {
        _localPosition = p;
        _localRotation = q.Normalized();
    }
    Changed();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left.
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 d = worldPoint - Position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation is kept.
    if (d.SqrMagnitude() > 1e-12f)
        SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // The walk starts at the new parent itself, so self-parenting is caught too. A cycle would
    // make every walk up the chain endless; throwing here leaves the hierarchy untouched.
    for (Transform* p = parent; p; p = p->_parent)
        if (p == this)
            throw InvalidOperationException("A transform can't be parented to its own descendant");
    // Read before detaching, because these depend on the old parent.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) {
        Rare& siblings = parent->MakeRare();
        _siblingIndex = static_cast<uint32_t>(siblings.list.size());
        siblings.list.push_back(this);
    }
    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(pos);
            _localRotation = (Quaternion::Inverse(parent->Rotation()) * rot).Normalized();
            Vector3 ps = parent->LossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
            // scale is zero takes the world scale undivided.
            _localScale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                           ps.z != 0 ? scale.z / ps.z : scale.z};
        } else {
            _localPosition = pos;
            _localRotation = rot;
            _localScale = scale;
        }
    }
    Changed();
}

// Removing B from [A, B, C] leaves [A, null, C], so C's stored index 2 stays right; a last child
// is simply popped. Doesn't call Changed: that is left to the caller.
void Transform::DetachFromParent() {
    if (!_parent)
        return;
    Rare& siblings = *_parent->_rare;
    if (_siblingIndex + 1 == siblings.list.size()) {
        siblings.list.pop_back();
    } else {
        siblings.list[_siblingIndex] = nullptr;
        ++siblings.holes;
    }
    _parent = nullptr;
}

// Compacts in place, keeping sibling order, and renumbers as it goes: [A, null, C] becomes [A, C]
// and C's index drops from 2 to 1.
void Transform::CloseHoles() const {
    std::vector<Transform*>& list = _rare->list;
    size_t kept = 0;
    for (Transform* c : list)
        if (c) {
            c->_siblingIndex = static_cast<uint32_t>(kept);
            list[kept++] = c;
        }
    list.resize(kept);
    _rare->holes = 0;
}

Transform::Rare& Transform::MakeRare() const {
    if (!_rare)
        _rare = std::make_unique<Rare>();
    return *_rare;
}

const std::vector<Transform*>& Transform::NoChildren() {
    static const std::vector<Transform*> none;
    return none;
}

// A match deep under the first child wins over a direct child that comes later. Null when nothing
// matches.
Transform* Transform::Find(const std::string& name) const {
    for (Transform* c : Children()) {
        if (c->gameObject().Name() == name)
            return c;
        if (Transform* found = c->Find(name))
            return found;
    }
    return nullptr;
}

// True for the transform itself as well.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == ancestor)
            return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

void Transform::AddWatcher(ITransformWatcher* w) {
    if (!_watcher) {
        _watcher = w;
        return;
    }
    MakeRare().moreWatchers.push_back(w);
}
void Transform::RemoveWatcher(ITransformWatcher* w) {
    if (_rare)
        std::erase(_rare->moreWatchers, w);
    if (_watcher == w) {
        _watcher = nullptr;
        // The oldest of the others moves into the inline slot, which keeps the order of
        // notification.
        if (_rare && !_rare->moreWatchers.empty()) {
            _watcher = _rare->moreWatchers.front();
            _rare->moreWatchers.erase(_rare->moreWatchers.begin());
        }
    }
}

void Transform::TellWatchers() {
    if (_watcher)
        _watcher->OnTransformChanged();
    // Indexed, with the size read each time, because a watcher may add another during the call and
    // reallocate the vector.
    if (_rare)
        for (size_t i = 0; i < _rare->moreWatchers.size(); ++i)
            _rare->moreWatchers[i]->OnTransformChanged();
}

void Transform::Changed() {
    ++_version;
    TellWatchers();
    for (Transform* c : Children())
        c->Changed();
}

}  // namespace vg
