// The size of the surface the main camera draws to, in pixels: set by the window each frame,
// or left at its default by headless runs so screen rays mean the same everywhere.
#pragma once

#include "engine/core/Errors.h"

namespace vg {

class Screen {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }
    void SetSize(int width, int height) {
        if (width <= 0)
            throw ArgumentOutOfRangeException("width");
        if (height <= 0)
            throw ArgumentOutOfRangeException("height");
        _width = width;
        _height = height;
    }

private:
    int _width = DefaultWidth;
    int _height = DefaultHeight;
};

}  // namespace vg
