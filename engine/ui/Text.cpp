#include "engine/ui/Text.h"

namespace vg {

void Text::Populate(UiQuadSink& sink, const Rect& rect) const {
    Font* font = _font ? _font.get() : sink.DefaultFont();
    if (!font || _text.empty())
        return;
    TextSettings settings = _settings;
    settings.pixelsPerUnit = sink.Scale();
    TextLayout layout = font->Layout(_text, rect, settings);
    for (const GlyphQuad& g : layout.glyphs)
        sink.Add(g.min, g.max, g.uvMin, g.uvMax, &font->Atlas(), DrawColor());
}

}  // namespace vg
