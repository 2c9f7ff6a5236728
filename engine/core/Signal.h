// Small event: listeners subscribe with a callback and unsubscribe with the id they got.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vg {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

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
};

}  // namespace vg
