// A TrueType font rasterised on demand into one glyph atlas the renderer uploads, and text
// layout (alignment, wrapping, line spacing) in canvas units.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace vg {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    // Canvas units to window pixels: glyphs are rasterised at the size they appear on screen.
    float pixelsPerUnit = 1;
};

struct GlyphQuad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    int lines = 0;
    // Width of the widest line and height of all lines, in canvas units.
    Vector2 size;
};

class Font {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int AtlasSize = 1024;

    // Throws DataError naming the file when it is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // White pixels whose alpha is the glyph coverage.
    const UiTexture& Atlas() const { return _atlas; }
    // Counts atlas clears (when it fills up every glyph is dropped and drawn again).
    int AtlasResets() const { return _resets; }

    // Lays text (UTF-8) into rect; lines beyond the rect's height still lay out below it.
    TextLayout Layout(std::string_view text, const Rect& rect, const TextSettings& settings);
    // Advance width of one line of text, in canvas units.
    float LineWidth(std::string_view text, const TextSettings& settings);

private:
    struct Glyph {
        int x0 = 0, y0 = 0, width = 0, height = 0;  // atlas pixels
        float offsetX = 0, offsetY = 0;             // from the pen to the top-left, pixels, y down
        float advance = 0;
        bool placed = false;
    };
    Font() = default;
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    TextLayout LayoutOnce(std::string_view text, const Rect& rect, const TextSettings& settings);
    bool Pack(int width, int height, int& x, int& y);
    void ResetAtlas();

    struct Impl;
    std::unique_ptr<Impl> _impl;
    UiTexture _atlas;
    std::map<std::pair<int, uint32_t>, Glyph> _glyphs;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    int _resets = 0;
};

// Splits UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace vg
