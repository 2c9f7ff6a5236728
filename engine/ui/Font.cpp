/*
 * Turns UTF-8 text into textured quads, drawing a glyph into a shared atlas the first time it is
 * asked for at a given pixel size. Layout runs LayoutOnce, which decodes the text, breaks it into
 * lines, measures them through GetGlyph and then places a quad for each visible glyph. GetGlyph
 * asks Pack for a free spot; when there is none it calls ResetAtlas, which drops the cached glyphs
 * and raises _resets. Layout compares that count before and after, and lays the text out again if
 * it moved.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Mathf.h"
#include "engine/ui/UiSprite.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace vg {

// stbtt_fontinfo keeps a pointer into data, not a copy, so the two live together and data must not
// be resized once Load has initialised info.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// The lead byte gives the number of continuation bytes, and each of those adds six bits. For E2 82
// AC, extra is 2, the mask leaves 2, and the value grows to 0x82 and then 0x20AC. A bad sequence
// skips one byte only, so decoding resumes at the very next one.
std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, so the loop below can read
        // text[i + k] unchecked.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path + ": cannot open font");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string s = bytes.str();
    std::shared_ptr<Font> font(new Font());
    font->_impl = std::make_unique<Impl>();
    font->_impl->data.assign(s.begin(), s.end());
    const unsigned char* data = font->_impl->data.data();
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&font->_impl->info, data, offset))
        throw DataError(path + ": not a TrueType font");
    font->_atlas.id = NewUiTextureId();
    font->_atlas.width = font->_atlas.height = AtlasSize;
    font->ResetAtlas();
    // ResetAtlas has just counted the initial clear; only later ones should show in AtlasResets.
    font->_resets = 0;
    return font;
}

Font::~Font() = default;

void Font::ResetAtlas() {
    _atlas.rgba.assign(static_cast<size_t>(AtlasSize) * AtlasSize * 4, 0);
    // White everywhere: the renderer tints by the quad colour and takes coverage from alpha.
    for (size_t i = 0; i < _atlas.rgba.size(); i += 4)
        _atlas.rgba[i] = _atlas.rgba[i + 1] = _atlas.rgba[i + 2] = 255;
    ++_atlas.version;
    _glyphs.clear();
    _shelfX = _shelfY = 1;
    _shelfHeight = 0;
    ++_resets;
}

// On success x and y get the glyph's top-left pixel. From an empty atlas, two 10x12 glyphs land at
// (1,1) and (12,1), and the next shelf starts at y = 1 + 12 + 1 = 14. Shelves are never reopened,
// so space comes back only through ResetAtlas.
bool Font::Pack(int width, int height, int& x, int& y) {
    // Shelves of glyphs with one pixel of padding, so filtering never bleeds between them.
    if (_shelfX + width + 1 > AtlasSize) {
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    if (_shelfY + height + 1 > AtlasSize || width + 2 > AtlasSize)
        return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

// The reference points into _glyphs, so it holds only until a later call has to clear the atlas.
const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    auto key = std::make_pair(pixelSize, codepoint);
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    const stbtt_fontinfo& info = _impl->info;
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int cp = static_cast<int>(codepoint);
    // The substitute is cached under the requested code point, so a missing glyph is looked up
    // once per size until the next clear.
    if (stbtt_FindGlyphIndex(&info, cp) == 0 && codepoint != ' ')
        cp = stbtt_FindGlyphIndex(&info, 0xFFFD) ? 0xFFFD : '?';
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
    Glyph g;
    g.advance = advance * scale;
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.offsetX = static_cast<float>(x0);
    g.offsetY = static_cast<float>(y0);
    // A blank glyph such as a space takes no atlas room: it stays unplaced but keeps its advance.
    if (g.width > 0 && g.height > 0) {
        int ax, ay;
        if (!Pack(g.width, g.height, ax, ay)) {
            ResetAtlas();
            if (!Pack(g.width, g.height, ax, ay))
                return _glyphs[key] = Glyph{};  // larger than the whole atlas: drawn as nothing
        }
        std::vector<unsigned char> coverage(static_cast<size_t>(g.width) * g.height);
        stbtt_MakeCodepointBitmap(&info, coverage.data(), g.width, g.height, g.width, scale, scale, cp);
        // Only alpha is written; red, green and blue stay white from ResetAtlas.
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                _atlas.rgba[((static_cast<size_t>(ay + row)) * AtlasSize + ax + col) * 4 + 3] =
                    coverage[static_cast<size_t>(row) * g.width + col];
        g.x0 = ax;
        g.y0 = ay;
        g.placed = true;
        ++_atlas.version;
    }
    return _glyphs[key] = g;
}

namespace {

struct Line {
    std::vector<uint32_t> codepoints;
    float width = 0;  // pixels
};

}  // namespace

// Wrapping is off, so the empty rect sets no limit and trailing spaces count. Text with newlines
// gives its widest line.
float Font::LineWidth(std::string_view text, const TextSettings& settings) {
    TextSettings one = settings;
    one.wrap = false;
    return Layout(text, Rect{}, one).size.x;
}

TextLayout Font::Layout(std::string_view text, const Rect& rect, const TextSettings& settings) {
    int resetsBefore = _resets;
    TextLayout out = LayoutOnce(text, rect, settings);
    // The atlas was cleared part-way: the uvs of the earlier glyphs are stale.
    if (_resets != resetsBefore)
        out = LayoutOnce(text, rect, settings);
    return out;
}

TextLayout Font::LayoutOnce(std::string_view text, const Rect& rect, const TextSettings& settings) {
    const stbtt_fontinfo& info = _impl->info;
    float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
    // Glyphs are rasterised at a whole pixel size and u undoes the rounding and clamping. At
    // fontSize 14 and ppu 1.5, px is 21 and u is 14 / 21, so the text keeps its canvas size.
    int px = std::clamp(static_cast<int>(std::lround(settings.fontSize * ppu)), 1, 512);
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(px));
    float u = settings.fontSize / static_cast<float>(px);  // canvas units per atlas pixel
    int ascent, descent, lineGap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // descent is negative below the baseline, so subtracting it adds to the height.
    float lineHeight = (ascent - descent + lineGap) * scale * settings.lineSpacing;
    float maxWidth = rect.Width() / u;

    std::vector<uint32_t> cps = DecodeUtf8(text);
    auto advanceOf = [&](uint32_t a, uint32_t b) {
        float adv = GetGlyph(a, px).advance;
        if (b)
            adv += stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b)) * scale;
        return adv;
    };
    auto widthOf = [&](const std::vector<uint32_t>& w) {
        float total = 0;
        for (size_t i = 0; i < w.size(); ++i)
            total += advanceOf(w[i], i + 1 < w.size() ? w[i + 1] : 0);
        return total;
    };

    // Greedy word wrap: a word that does not fit goes to the next line; one longer than the whole
    // width stays on a line of its own.
    std::vector<Line> lines(1);
    size_t i = 0;
    while (i < cps.size()) {
        // Each newline opens a line, even at the end: "a\n" gives two lines, and empty text gives
        // one.
        if (cps[i] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        size_t j = i;
        while (j < cps.size() && cps[j] != '\n' && cps[j] != ' ')
            ++j;
        if (j < cps.size() && cps[j] == ' ')
            ++j;  // the word carries its trailing space
        std::vector<uint32_t> word(cps.begin() + static_cast<long>(i), cps.begin() + static_cast<long>(j));
        Line& line = lines.back();
        std::vector<uint32_t> trial = line.codepoints;
        trial.insert(trial.end(), word.begin(), word.end());
        // Trailing spaces are left out of the fit test, so a word is not pushed down by the space
        // after it.
        std::vector<uint32_t> trimmed = trial;
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.pop_back();
        if (settings.wrap && !line.codepoints.empty() && widthOf(trimmed) > maxWidth + 0.01f) {
            // Adding a line may reallocate the vector and leave the reference line dangling, hence
            // lines.back().
            lines.emplace_back();
            lines.back().codepoints = word;
        } else {
            line.codepoints = std::move(trial);
        }
        i = j;
    }
    // Wrapped lines lose their trailing spaces, which would otherwise shift centred and
    // right-aligned text.
    for (Line& line : lines) {
        while (!line.codepoints.empty() && line.codepoints.back() == ' ' && settings.wrap)
            line.codepoints.pop_back();
        line.width = widthOf(line.codepoints);
    }

    TextLayout out;
    out.lines = static_cast<int>(lines.size());
    // Line spacing applies between lines only: with a 16 pixel ascent-to-descent height and a
    // lineHeight of 20, three lines take 16 + 2 * 20 = 56.
    float total = (ascent - descent) * scale + lineHeight * static_cast<float>(lines.size() - 1);
    // Relies on TextAnchor listing its values row by row: MiddleRight is 5, giving column 2 and
    // row 1.
    int column = static_cast<int>(settings.alignment) % 3;
    int row = static_cast<int>(settings.alignment) / 3;
    float top = row == 0   ? rect.max.y
                : row == 1 ? rect.Center().y + total * u * 0.5f
                           : rect.min.y + total * u;
    float widest = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        widest = std::max(widest, line.width);
        float x = column == 0   ? rect.min.x
                  : column == 1 ? rect.Center().x - line.width * u * 0.5f
                                : rect.max.x - line.width * u;
        float baseline = top - (ascent * scale + lineHeight * static_cast<float>(li)) * u;
        for (size_t k = 0; k < line.codepoints.size(); ++k) {
            uint32_t cp = line.codepoints[k];
            const Glyph& g = GetGlyph(cp, px);
            if (g.placed) {
                GlyphQuad q;
                // Glyph offsets run down while canvas y runs up. With offsetY -10, height 12 and u
                // 1, the quad spans from 2 below the baseline to 10 above it.
                q.min = {x + g.offsetX * u, baseline - (g.offsetY + g.height) * u};
                q.max = {x + (g.offsetX + g.width) * u, baseline - g.offsetY * u};
                float a = static_cast<float>(AtlasSize);
                // Row 0 of the atlas is the glyph's top: v runs downwards over the quad.
                q.uvMin = {g.x0 / a, (g.y0 + g.height) / a};
                q.uvMax = {(g.x0 + g.width) / a, g.y0 / a};
                out.glyphs.push_back(q);
            }
            // The same advances and kerning as in widthOf, so the pen ends where the measured
            // width said it would.
            x += advanceOf(cp, k + 1 < line.codepoints.size() ? line.codepoints[k + 1] : 0) * u;
        }
    }
    out.size = {widest * u, total * u};
    return out;
}

}  // namespace vg
