// The GL renderer's screen capture: the offscreen picture frames are drawn into, read back as a
// top-down RGBA picture or written as a PNG.
#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "backends/gl/RendererGl.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace vg {

// Picks the early exit only when both sides match; otherwise the same two renderbuffers get new
// storage, so a resize creates no new GL names. A rebuild leaves _fbo bound as the framebuffer,
// while the early exit binds nothing.
void RendererGl::EnsureTarget(int width, int height) {
    if (_fbo && width == _targetWidth && height == _targetHeight)
        return;
    if (!_fbo) {
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_colorRbo);
        glGenRenderbuffers(1, &_depthRbo);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _colorRbo);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthRbo);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorRbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthRbo);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen picture cannot be made");
    _targetWidth = width;
    _targetHeight = height;
    // The new storage holds no frame yet, so ReadLastFrame answers false until a capture is
    // flagged again.
    _captured = false;
}

// On false, the caller's three arguments are left untouched. Rows are four bytes per pixel, so
// GL's default pack alignment of 4 adds no padding and the raw buffer is exactly width * height *
// 4 bytes.
bool RendererGl::ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!_fbo || !_captured)
        return false;
    width = _targetWidth;
    height = _targetHeight;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // Swaps the row order through a second buffer: with height 3, picture row 0 comes from GL row
    // 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y) {
        // GL rows run bottom-up; pictures top-down.
        std::copy_n(raw.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.data() + static_cast<size_t>(y) * row);
    }
    // Blending leaves partial alpha behind see-through faces; the picture itself is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

bool RendererGl::WriteScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadLastFrame(rgba, w, h)) {
        Log::Error("No frame was drawn for the screenshot {0}", path);
        return false;
    }
    return PngFile::Write(path, w, h, rgba);
}

}  // namespace vg
