// The components a scene object owns, in the order they were added. Two sit inline, so that the
// common object (a block's collider object holds its box and its marker) needs no heap block for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/Component.h"

namespace vg {

class ComponentList {
public:
    using Owned = std::unique_ptr<Component>;

    ComponentList() = default;
    ~ComponentList() { clear(); }
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    Owned* begin() { return Data(); }
    Owned* end() { return Data() + _size; }
    const Owned* begin() const { return Data(); }
    const Owned* end() const { return Data() + _size; }
    Owned& operator[](size_t i) { return Data()[i]; }
    const Owned& operator[](size_t i) const { return Data()[i]; }

    // Like a vector's: a callback that adds a component may move the others' owners, not the components.
    void push_back(Owned component) {
        if (_size == _capacity) {
            const uint32_t capacity = _capacity * 2;
            auto grown = std::make_unique<Owned[]>(capacity);
            for (uint32_t i = 0; i < _size; ++i)
                grown[i] = std::move(Data()[i]);
            _heap = std::move(grown);
            _capacity = capacity;
        }
        Data()[_size++] = std::move(component);
    }
    // Destroys the component at `at`; those after it move up one.
    void erase(Owned* at) {
        Owned* data = Data();
        for (Owned* p = at; p + 1 != data + _size; ++p)
            *p = std::move(*(p + 1));
        data[--_size].reset();
    }
    // Destroys the components first to last, as a vector does.
    void clear() {
        Owned* data = Data();
        for (uint32_t i = 0; i < _size; ++i)
            data[i].reset();
        _size = 0;
    }

private:
    static constexpr uint32_t InlineCount = 2;
    Owned* Data() { return _heap ? _heap.get() : _inline; }
    const Owned* Data() const { return _heap ? _heap.get() : _inline; }

    Owned _inline[InlineCount];
    std::unique_ptr<Owned[]> _heap;
    uint32_t _size = 0;
    uint32_t _capacity = InlineCount;
};

}  // namespace vg
