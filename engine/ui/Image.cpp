/*
 * Draws a picture as one quad or as nine slices, optionally cut down to a fraction of its
 * rectangle. Populate picks the path by type, and both paths end in AddClipped, which trims a
 * piece to the clip rectangle before it reaches the sink. A fill therefore only narrows the clip:
 * the picture is uncovered, not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace vg {

namespace {

// Adds the part of [min,max] inside clip, with the uvs cut in proportion.
void AddClipped(UiQuadSink& sink, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Rect& clip,
                const UiTexture* texture, Color color) {
    Rect piece = Rect{min, max}.Intersect(clip);
    if (piece.Empty())
        return;
    // Maps a point of the full quad to its uv. Cutting a quad 0..100 wide at 25 puts the edge a
    // quarter of the way from uvMin.x to uvMax.x.
    auto uvAt = [&](Vector2 p) {
        float tx = max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0;
        float ty = max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0;
        return Vector2{uvMin.x + (uvMax.x - uvMin.x) * tx, uvMin.y + (uvMax.y - uvMin.y) * ty};
    };
    sink.Add(piece.min, piece.max, uvAt(piece.min), uvAt(piece.max), texture, color);
}

}  // namespace

void Image::SetFillAmount(float amount) {
    Assign(_fillAmount, Mathf::Clamp01(amount));
}

Rect Image::FillRect(const Rect& rect, FillMethod method, FillOrigin origin, float amount) {
    amount = Mathf::Clamp01(amount);
    Rect r = rect;
    if (method == FillMethod::Horizontal) {
        float w = rect.Width() * amount;
        if (origin == FillOrigin::Start)
            r.max.x = rect.min.x + w;
        else
            r.min.x = rect.max.x - w;
    } else {
        float h = rect.Height() * amount;
        if (origin == FillOrigin::Start)
            r.max.y = rect.min.y + h;
        else
            r.min.y = rect.max.y - h;
    }
    return r;
}

void Image::Populate(UiQuadSink& sink, const Rect& rect) const {
    switch (_type) {
        case ImageType::Simple:
            PopulateSimple(sink, rect, rect);
            return;
        case ImageType::Sliced:
            PopulateSliced(sink, rect, rect);
            return;
        case ImageType::Filled:
            PopulateSimple(sink, rect, FillRect(rect, _fillMethod, _fillOrigin, _fillAmount));
            return;
    }
}

// Without a sprite this is a plain coloured quad with no texture.
void Image::PopulateSimple(UiQuadSink& sink, const Rect& rect, const Rect& clip) const {
    const UiTexture* texture = _sprite ? _sprite->texture.get() : nullptr;
    Vector2 uvMin = _sprite ? _sprite->uvMin : Vector2{0, 0};
    Vector2 uvMax = _sprite ? _sprite->uvMax : Vector2{1, 1};
    AddClipped(sink, rect.min, rect.max, uvMin, uvMax, clip, texture, DrawColor());
}

void Image::PopulateSliced(UiQuadSink& sink, const Rect& rect, const Rect& clip) const {
    // With no borders there is nothing to hold at a fixed size, so the whole picture is stretched.
    if (!_sprite || !_sprite->HasBorder()) {
        PopulateSimple(sink, rect, clip);
        return;
    }
    const UiSprite& s = *_sprite;
    // One sprite pixel is one canvas unit at 100 pixels per unit and multiplier 1; at 200 it is
    // half a unit.
    float unitsPerPixel = 1.0f / (s.pixelsPerUnit * _pixelsPerUnitMultiplier) * 100.0f;
    // Borders in canvas units, shrunk evenly when the rectangle is smaller than both borders.
    float l = s.borderLeft * unitsPerPixel, r = s.borderRight * unitsPerPixel;
    float b = s.borderBottom * unitsPerPixel, t = s.borderTop * unitsPerPixel;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    if (l + r > rect.Width() && l + r > 0) {
        float k = rect.Width() / (l + r);
        l *= k, r *= k;
    }
    if (b + t > rect.Height() && b + t > 0) {
        float k = rect.Height() / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {rect.min.x, rect.min.x + l, rect.max.x - r, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b, rect.max.y - t, rect.max.y};
    Vector2 du = s.uvMax - s.uvMin;
    // The uv cuts use the sprite's own border sizes, not the shrunk ones, so a narrow rectangle
    // squeezes the border art without cropping it.
    const float us[4] = {s.uvMin.x, s.uvMin.x + du.x * s.borderLeft / s.size.x,
                         s.uvMax.x - du.x * s.borderRight / s.size.x, s.uvMax.x};
    const float vs[4] = {s.uvMin.y, s.uvMin.y + du.y * s.borderBottom / s.size.y,
                         s.uvMax.y - du.y * s.borderTop / s.size.y, s.uvMax.y};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !_fillCenter)
                continue;
            AddClipped(sink, {xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy]},
                       {us[ix + 1], vs[iy + 1]}, clip, s.texture.get(), DrawColor());
        }
}

}  // namespace vg
