// A buffer refilled every frame (instances, particles): each fill takes a fresh store, so the driver
// may go on drawing from the last one, and the store grows by doubling and never shrinks.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace vg {

// Fills the buffer bound to `target` with `bytes` of `data`; `capacity` is the store's size, kept by
// the caller from one fill to the next.
void RefillStreamBuffer(GLenum target, const void* data, size_t bytes, size_t& capacity);

}  // namespace vg
