// What the interface layer hands the renderer each frame: textured, coloured quads in screen
// pixels (origin bottom-left) or on world-space canvases, drawn in list order after the 3D scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace vg {

// CPU-side picture the renderer uploads (font atlas, sprites); re-upload when version changes.
struct UiTexture {
    int id = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 0;
};

// uvMin maps to the min corner and uvMax to the max corner; v = 0 is the first row of rgba (so a
// glyph, stored top row first, has uvMin.y > uvMax.y).
struct UiQuad {
    Vector2 min, max;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    int texture = 0;  // 0: plain white, tinted by color
    Color color;
};

struct UiBatch {
    bool worldSpace = false;
    // For world-space batches: maps canvas units (quad coordinates) to the world.
    Matrix4x4 world;
    // World-space labels and bars: the renderer turns the canvas to face the camera, keeping the
    // position and scale of `world`.
    bool faceCamera = false;
    std::vector<UiQuad> quads;
};

struct UiDrawList {
    std::vector<UiBatch> batches;
    std::vector<const UiTexture*> textures;
    void Clear() {
        batches.clear();
        textures.clear();
    }
};

}  // namespace vg
