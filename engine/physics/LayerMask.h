// Physics layers by number (0..31) and masks of layers; names are registered by the scenes.
#pragma once

#include <cstdint>
#include <string>

namespace vg {

struct LayerMask {
    uint32_t value = 0;
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    static constexpr LayerMask Of(int layer) { return LayerMask(1u << layer); }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace vg
