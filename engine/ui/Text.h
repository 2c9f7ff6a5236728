// A text label: UTF-8 text in a TrueType font with size, colour, alignment and word wrap.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace vg {

class Text final : public Graphic {
public:
    Text() : Graphic(Color::Black()) {}
    explicit Text(std::string text) : Text() { _text = std::move(text); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Assign(_text, std::move(text)); }
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size) { Assign(_settings.fontSize, size > 0 ? size : 1.0f); }
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor anchor) { Assign(_settings.alignment, anchor); }
    // Off: every line runs past the rectangle's sides as long as it is.
    bool Wrap() const { return _settings.wrap; }
    void SetWrap(bool wrap) { Assign(_settings.wrap, wrap); }
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { Assign(_settings.lineSpacing, spacing); }
    // Null: the event system's default font.
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { Assign(_font, std::move(font)); }
    // An outline of that width (interface units) around every glyph, drawn under it, so a label
    // reads over any background; a width of 0 draws none.
    void SetOutline(Color color, float width) {
        Assign(_outlineColor, color);
        Assign(_outlineWidth, width > 0 ? width : 0.0f);
    }
    float OutlineWidth() const { return _outlineWidth; }

    void Populate(UiQuadSink& sink, const Rect& rect) const override;

private:
    std::string _text;
    TextSettings _settings;
    std::shared_ptr<Font> _font;
    // The last layout, kept while the text, its rectangle, settings and the font's atlas stay the
    // same: the interface is drawn every frame and its labels rarely change.
    struct Laid {
        const Font* font = nullptr;
        int atlasResets = -1;
        std::string text;
        Rect rect;
        TextSettings settings;
        TextLayout layout;
    };
    mutable Laid _laid;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0;
};

}  // namespace vg
