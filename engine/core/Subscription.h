// A scoped subscription: unsubscribes when it goes (or on Reset), and does nothing if the event
// it came from has gone first. Move-only; a field of the listener in place of a kept id.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vg {

class Subscription {
public:
    Subscription() = default;
    // alive expires with the event; cancel unsubscribes from it.
    Subscription(std::weak_ptr<void> alive, std::function<void()> cancel)
        : _alive(std::move(alive)), _cancel(std::move(cancel)) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept
        : _alive(std::move(other._alive)), _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _alive = std::move(other._alive);
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Unsubscribes now, if still subscribed to a living event.
    void Reset() {
        std::function<void()> cancel = std::exchange(_cancel, nullptr);
        if (cancel && !_alive.expired())
            cancel();
        _alive.reset();
    }
    bool Active() const { return _cancel && !_alive.expired(); }

private:
    std::weak_ptr<void> _alive;
    std::function<void()> _cancel;
};

}  // namespace vg
