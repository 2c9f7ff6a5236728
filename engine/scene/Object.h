// Base of scene objects and components, and Ref<T>: a weak handle that reads as missing once destroyed.
#pragma once

#include <memory>
#include <string>

namespace vg {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object() : _life(std::make_shared<detail::Life>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once destroyed (or marked for destruction at the end of this frame).
    bool IsDestroyed() const { return !_life->alive || _pendingDestroy; }
    bool PendingDestroy() const { return _pendingDestroy; }
    const std::shared_ptr<detail::Life>& Life() const { return _life; }

private:
    friend class Scene;
    std::shared_ptr<detail::Life> _life;
    bool _pendingDestroy = false;
};

// Weak reference to a scene object or component. Reads as null after the object is destroyed;
// never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object)
            _life = object->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    // True when this once pointed at an object that is now gone.
    bool Expired() const { return _life && !_life->alive; }

private:
    std::shared_ptr<detail::Life> _life;
    T* _ptr = nullptr;
};

}  // namespace vg
