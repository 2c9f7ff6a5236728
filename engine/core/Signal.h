// Small event: listeners subscribe with a callback and unsubscribe with the id they got, or hold a
// Subscription that unsubscribes when it goes.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace vg {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    // A copy has the handlers but its own life: subscriptions stay with the original.
    Signal(const Signal& other) : _handlers(other._handlers), _nextId(other._nextId) {}
    Signal& operator=(const Signal& other) {
        _handlers = other._handlers;
        _nextId = other._nextId;
        return *this;
    }
    // A move takes the handlers; the moved-from signal keeps its life (and its subscriptions).
    Signal(Signal&& other) noexcept : _handlers(std::move(other._handlers)), _nextId(other._nextId) {}
    Signal& operator=(Signal&& other) noexcept {
        _handlers = std::move(other._handlers);
        _nextId = other._nextId;
        return *this;
    }

    // Subscribes for as long as the returned handle lives (or until this signal goes).
    [[nodiscard]] Subscription Scoped(Handler handler) {
        int id = Subscribe(std::move(handler));
        return Subscription(_alive, [this, id] { Unsubscribe(id); });
    }

    int Subscribe(Handler handler) {
        int id = _nextId++;
        _handlers.emplace_back(id, std::move(handler));
        return id;
    }
    void Unsubscribe(int id) {
        for (auto& h : _handlers)
            if (h.first == id)
                h.second = nullptr;
        if (_depth == 0)
            Compact();
    }
    // Handlers added during the call wait for the next one; removed ones are skipped.
    void Invoke(Args... args) {
        ++_depth;
        size_t count = _handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (_handlers[i].second) {
                Handler h = _handlers[i].second;
                h(args...);
            }
        }
        if (--_depth == 0)
            Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& h : _handlers)
            n += h.second != nullptr;
        return n;
    }
    void Clear() {
        for (auto& h : _handlers)
            h.second = nullptr;
        if (_depth == 0)
            Compact();
    }

private:
    void Compact() {
        std::erase_if(_handlers, [](const auto& h) { return !h.second; });
    }
    std::vector<std::pair<int, Handler>> _handlers;
    int _nextId = 1;
    int _depth = 0;
    // Expires with this signal, so a subscription outliving it does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vg
