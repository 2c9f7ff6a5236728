// Base of scene objects and components, and Ref<T>: a weak handle that reads as missing once destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace vg {

namespace detail {
// Whether an object still lives, shared by the object and the handles to it; freed with the last of
// them. Made the first time a handle asks for it and taken from a pool: a world holds hundreds of
// thousands of objects, most of them never referred to.
struct Life {
    uint32_t refs = 0;
    bool alive = true;
};
Life* NewLife();
void FreeLife(Life* life);
inline void Acquire(Life* life) {
    if (life)
        ++life->refs;
}
inline void Release(Life* life) {
    if (life && --life->refs == 0)
        FreeLife(life);
}
}  // namespace detail

class Object {
public:
    Object() = default;
    virtual ~Object() {
        _alive = false;
        if (_life) {
            _life->alive = false;
            detail::Release(_life);
        }
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once destroyed (or marked for destruction at the end of this frame).
    bool IsDestroyed() const { return !_alive || _pendingDestroy; }
    bool PendingDestroy() const { return _pendingDestroy; }
    // False only while the object is being torn down.
    bool Alive() const { return _alive; }
    // The liveness record handles share; made on first use.
    detail::Life* Life() const {
        if (!_life) {
            _life = detail::NewLife();
            _life->alive = _alive;
            _life->refs = 1;
        }
        return _life;
    }

private:
    friend class Scene;
    mutable detail::Life* _life = nullptr;
    bool _alive = true;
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
        if (object) {
            _life = object->Life();
            detail::Acquire(_life);
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : _life(other._life), _ptr(other._ptr) { detail::Acquire(_life); }
    Ref(Ref&& other) noexcept : _life(other._life), _ptr(other._ptr) {
        other._life = nullptr;
        other._ptr = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            detail::Acquire(other._life);
            detail::Release(_life);
            _life = other._life;
            _ptr = other._ptr;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            detail::Release(_life);
            _life = other._life;
            _ptr = other._ptr;
            other._life = nullptr;
            other._ptr = nullptr;
        }
        return *this;
    }
    ~Ref() { detail::Release(_life); }

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    // True when this once pointed at an object that is now gone.
    bool Expired() const { return _life && !_life->alive; }

private:
    detail::Life* _life = nullptr;
    T* _ptr = nullptr;
};

}  // namespace vg
