/*
 * Keeps a map of the buffer's free stretches, from which Allocate cuts pieces and into which Free
 * and Grow put them back, joined to their neighbours. Capacity starts at zero, so nothing can be
 * allocated before the first Grow. Used units plus all free stretches add up to the capacity after
 * each call.
 */
#include "engine/render/BufferRanges.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vg {

std::optional<uint32_t> BufferRanges::Allocate(uint32_t size) {
    if (size == 0)
        throw std::invalid_argument("size");
    for (auto it = _free.begin(); it != _free.end(); ++it) {
        if (it->second < size)
            continue;
        // Copied before the erase, which invalidates the iterator. From a stretch of 10 at offset
        // 0, a request for 4 returns 0 and leaves 6 at offset 4.
        const uint32_t offset = it->first, left = it->second - size;
        _free.erase(it);
        if (left > 0)
            _free.emplace(offset + size, left);
        _used += size;
        return offset;
    }
    return std::nullopt;
}

void BufferRanges::Free(uint32_t offset, uint32_t size) {
    // Comparing with _capacity - offset avoids a sum that could wrap; past this check offset +
    // size cannot overflow.
    if (size == 0 || size > _used || offset > _capacity || size > _capacity - offset)
        throw std::invalid_argument("range");
    auto next = _free.lower_bound(offset);
    // A range that overlaps a free stretch was never handed out (or is freed twice).
    if ((next != _free.end() && next->first < offset + size) ||
        (next != _free.begin() && std::prev(next)->first + std::prev(next)->second > offset))
        throw std::invalid_argument("range");
    _used -= size;
    // With 4 free at 0 and 2 free at 8, freeing 4 at 4 gives one stretch of 10 at 0. Both joins
    // test the original offset and size, since start and length change on the way.
    uint32_t start = offset, length = size;
    if (next != _free.begin()) {
        auto before = std::prev(next);
        if (before->first + before->second == offset) {
            start = before->first;
            length += before->second;
            _free.erase(before);
        }
    }
    if (next != _free.end() && next->first == offset + size) {
        length += next->second;
        _free.erase(next);
    }
    _free.emplace(start, length);
}

void BufferRanges::Grow(uint32_t capacity) {
    if (capacity < _capacity)
        throw std::invalid_argument("capacity");
    if (capacity == _capacity)
        return;
    const uint32_t added = capacity - _capacity;
    // The old tail, if free, runs on into the new one.
    if (!_free.empty()) {
        auto last = std::prev(_free.end());
        if (last->first + last->second == _capacity) {
            last->second += added;
            _capacity = capacity;
            return;
        }
    }
    // Reached when nothing is free or the last stretch ends before the old capacity, which is the
    // new stretch's offset and so is updated afterwards.
    _free.emplace(_capacity, added);
    _capacity = capacity;
}

uint32_t BufferRanges::LongestFree() const {
    uint32_t longest = 0;
    for (const auto& [offset, size] : _free)
        longest = std::max(longest, size);
    return longest;
}

}  // namespace vg
