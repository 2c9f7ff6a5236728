/*
 * Halves square RGBA layers in each direction, averaging every channel, alpha included, on its
 * own. Blocks never reach into a neighbouring layer.
 */
#include "engine/render/MipLevels.h"

#include <cstddef>

namespace vg {

std::vector<uint8_t> HalveRgbaLayers(const std::vector<uint8_t>& rgba, int size, int layers) {
    const auto s = static_cast<size_t>(size), half = s / 2;
    std::vector<uint8_t> out(half * half * 4 * static_cast<size_t>(layers));
    for (size_t layer = 0; layer < static_cast<size_t>(layers); ++layer) {
        const uint8_t* in = rgba.data() + layer * s * s * 4;
        uint8_t* to = out.data() + layer * half * half * 4;
        for (size_t y = 0; y < half; ++y)
            for (size_t x = 0; x < half; ++x)
                for (size_t c = 0; c < 4; ++c) {
                    auto at = [&](size_t dx, size_t dy) {
                        return static_cast<unsigned>(in[((2 * y + dy) * s + 2 * x + dx) * 4 + c]);
                    };
                    // Adding 2 before dividing by 4 rounds to nearest, halves upward: 0, 0, 1, 1
                    // sums to 2 and gives 1 rather than 0.
                    to[(y * half + x) * 4 + c] =
                        static_cast<uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
                }
    }
    return out;
}

}  // namespace vg
