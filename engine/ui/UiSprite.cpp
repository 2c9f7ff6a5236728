/*
 * Makes sprites in code by filling a square texture with white and writing a computed alpha for
 * each pixel. Both makers take an id from NewUiTextureId, and the colour comes later from the
 * image's tint.
 */
#include "engine/ui/UiSprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vg {

int NewUiTextureId() {
    // Starts at 1 because texture 0 in a UiQuad means plain white; atomic, so threads calling at
    // once get different ids.
    static std::atomic<int> next{1};
    return next++;
}

std::shared_ptr<UiSprite> MakeRoundedRectSprite(int size, int radius, float pixelsPerUnit) {
    size = std::max(size, 2);
    // At most half the size, so the clamps below keep their lower bound under the upper: size 5
    // gives radius 2 and bounds 2 to 3.
    radius = std::clamp(radius, 0, size / 2);
    auto texture = std::make_shared<UiTexture>();
    texture->id = NewUiTextureId();
    texture->width = texture->height = size;
    texture->rgba.assign(static_cast<size_t>(size) * size * 4, 255);
    texture->version = 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the nearest corner's centre, antialiased over one pixel.
            float cx = std::clamp(x + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            float cy = std::clamp(y + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // With size 8 and radius 4, pixel (1, 1) lies 3.54 from the centre (4, 4), giving
            // alpha 0.96; pixel (0, 0) lies 4.95 away and clamps to 0.
            float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            // Without this a square sprite would be half transparent, as d is 0 and the formula
            // gives 0.5.
            if (radius == 0)
                a = 1;
            texture->rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    }
    auto sprite = std::make_shared<UiSprite>();
    sprite->texture = texture;
    sprite->size = {static_cast<float>(size), static_cast<float>(size)};
    sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop =
        static_cast<float>(radius);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<UiSprite> MakeVignetteSprite(int size, float clear) {
    size = std::max(size, 2);
    // Stopping at 0.99 keeps the division by 1 - clear away from zero.
    clear = std::clamp(clear, 0.0f, 0.99f);
    auto texture = std::make_shared<UiTexture>();
    texture->id = NewUiTextureId();
    texture->width = texture->height = size;
    texture->rgba.assign(static_cast<size_t>(size) * size * 4, 255);
    texture->version = 1;
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A rounded square's distance from the middle, 0 there and 1 at the edges' midpoints.
            float dx = std::fabs(x + 0.5f - half) / half, dy = std::fabs(y + 0.5f - half) / half;
            float d = std::pow(std::pow(dx, 4.0f) + std::pow(dy, 4.0f), 0.25f);
            float t = std::clamp((d - clear) / (1 - clear), 0.0f, 1.0f);
            // Smoothstep eases both ends of the fade: t = 0.25 gives about 0.16, while 0.5 stays
            // 0.5.
            float a = t * t * (3 - 2 * t);
            texture->rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    }
    auto sprite = std::make_shared<UiSprite>();
    sprite->texture = texture;
    sprite->size = {static_cast<float>(size), static_cast<float>(size)};
    return sprite;
}

}  // namespace vg
