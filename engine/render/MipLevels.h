// Box-filtered mip levels of square RGBA texture layers, made on the CPU so that a texture array
// can have only its newly filled layers brought down the chain.
#pragma once

#include <cstdint>
#include <vector>

namespace vg {

// Each output texel is the rounded mean of a 2 x 2 block of the same layer. size is the layers'
// width and height (a power of two above 1); rgba holds `layers` such layers one after another.
std::vector<uint8_t> HalveRgbaLayers(const std::vector<uint8_t>& rgba, int size, int layers);

}  // namespace vg
