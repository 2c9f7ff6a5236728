// The frame statistics overlay (F3): a tiny built-in block font laid out as interface quads, so
// the renderer can show numbers without the interface layer's font.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiDrawList.h"

namespace vg {

class DebugText {
public:
    static constexpr int GlyphWidth = 3, GlyphHeight = 5;

    // Appends one quad per lit font pixel, the text's top-left corner at topLeft (screen pixels,
    // origin bottom-left); letters are upper-cased, unknown characters leave a gap.
    static void Append(UiBatch& batch, const std::string& text, Vector2 topLeft, float pixel, Color color);
    // Width in screen pixels of the text as Append lays it out.
    static float Width(const std::string& text, float pixel);
    static bool HasGlyph(char c);
};

}  // namespace vg
