/*
 * Gives the buffer a new store on each fill, even at an unchanged size, and copies nothing when
 * the fill is empty.
 */
#include "backends/gl/StreamBuffer.h"

#include <algorithm>

namespace vg {

void RefillStreamBuffer(GLenum target, const void* data, size_t bytes, size_t& capacity) {
    if (bytes > capacity)
        capacity = std::max(bytes, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace vg
