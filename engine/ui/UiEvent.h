// A widget's event (a button's click, a toggle's or slider's new value): listeners added and
// removed by the id AddListener gave.
#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace vg {

template <typename... Args>
class UiEvent {
public:
    int AddListener(std::function<void(Args...)> listener) { return _signal.Subscribe(std::move(listener)); }
    void RemoveListener(int id) { _signal.Unsubscribe(id); }
    // Listens for as long as the returned handle lives (or until this event goes).
    [[nodiscard]] Subscription Listen(std::function<void(Args...)> listener) {
        return _signal.Scoped(std::move(listener));
    }
    void RemoveAllListeners() { _signal.Clear(); }
    size_t ListenerCount() const { return _signal.Count(); }
    void Invoke(Args... args) { _signal.Invoke(args...); }

private:
    Signal<Args...> _signal;
};

}  // namespace vg
