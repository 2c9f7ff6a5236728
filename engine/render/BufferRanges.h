// Ranges of one shared buffer handed out and taken back, so that many meshes live in one buffer and a
// frame draws them all in one call. Units are the caller's (quads, bytes); the buffer itself is the
// caller's too: this only keeps the books.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace vg {

class BufferRanges {
public:
    // A free stretch of at least `size` units, first fit; none when no stretch is long enough (the
    // caller grows the buffer and asks again). Size must be above zero.
    std::optional<uint32_t> Allocate(uint32_t size);
    // Gives back a range Allocate returned, with the size it was asked for. Neighbouring free
    // stretches join.
    void Free(uint32_t offset, uint32_t size);
    // The buffer grew to `capacity` units: the new tail is free. A smaller capacity is refused.
    void Grow(uint32_t capacity);

    uint32_t Capacity() const { return _capacity; }
    uint32_t Used() const { return _used; }
    // The longest stretch Allocate could hand out now.
    uint32_t LongestFree() const;

private:
    std::map<uint32_t, uint32_t> _free;  // offset -> size, stretches never touch
    uint32_t _capacity = 0;
    uint32_t _used = 0;
};

}  // namespace vg
