/*
 * Populate picks a font, refreshes the cached layout if one of its inputs changed, then sends the
 * outline copies followed by the glyphs. The cache is mutable so that this const method can update
 * it.
 */
#include "engine/ui/Text.h"

namespace vg {

void Text::Populate(UiQuadSink& sink, const Rect& rect) const {
    Font* font = _font ? _font.get() : sink.DefaultFont();
    if (!font || _text.empty())
        return;
    TextSettings settings = _settings;
    settings.pixelsPerUnit = sink.Scale();
    const TextSettings& was = _laid.settings;
    // The atlas reset count is compared too, because cached quads hold UVs into that atlas.
    const bool same = _laid.font == font && _laid.atlasResets == font->AtlasResets() && _laid.rect == rect &&
                      was.fontSize == settings.fontSize && was.alignment == settings.alignment &&
                      was.wrap == settings.wrap && was.lineSpacing == settings.lineSpacing &&
                      was.pixelsPerUnit == settings.pixelsPerUnit && _laid.text == _text;
    if (!same) {
        _laid.layout = font->Layout(_text, rect, settings);
        // Read after the layout: laying out may have reset the atlas.
        _laid.atlasResets = font->AtlasResets();
        _laid.font = font;
        _laid.text = _text;
        _laid.rect = rect;
        _laid.settings = settings;
    }
    const TextLayout& layout = _laid.layout;
    if (_outlineWidth > 0) {
        // Eight copies around each glyph, in the outline colour faded as the label is.
        Color outline = _outlineColor;
        outline.a *= DrawColor().a;
        // Quads are in the sink's scaled units: a width of 2 at scale 1.5 shifts the copies by 3.
        const float w = _outlineWidth * sink.Scale();
        const Vector2 offsets[] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w, -w}, {w, -w}, {-w, w}, {w, w}};
        for (Vector2 offset : offsets)
            for (const GlyphQuad& g : layout.glyphs)
                sink.Add(g.min + offset, g.max + offset, g.uvMin, g.uvMax, &font->Atlas(), outline);
    }
    // Added last, since quads are drawn in list order and the glyphs must cover their outline.
    for (const GlyphQuad& g : layout.glyphs)
        sink.Add(g.min, g.max, g.uvMin, g.uvMax, &font->Atlas(), DrawColor());
}

}  // namespace vg
