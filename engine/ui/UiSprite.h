// A picture for interface images: a region of a texture with its nine-slice borders, and the
// textures made in code (no image files ship with the game).
#pragma once

#include <memory>

#include "engine/ui/UiDrawList.h"

namespace vg {

struct UiSprite {
    // Null: plain white, tinted by the image colour.
    std::shared_ptr<UiTexture> texture;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    // Size and borders in texture pixels; borders stay unstretched when drawn sliced.
    Vector2 size{1, 1};
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// A fresh id for a texture handed to the renderer.
int NewUiTextureId();
// A white rounded rectangle of size x size pixels with corner radius; sliced at the radius.
std::shared_ptr<UiSprite> MakeRoundedRectSprite(int size, int radius, float pixelsPerUnit = 100);
// A white frame that fades in from clear: transparent inside `clear` (0..1 of the half-size from
// the middle), rising to opaque at the edges. Drawn stretched over the screen it is a vignette.
std::shared_ptr<UiSprite> MakeVignetteSprite(int size, float clear);

}  // namespace vg
