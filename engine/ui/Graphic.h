// Base of everything the interface draws (images, texts, invisible hit areas): colour, whether
// it is a raycast target, and the quads it adds to the frame's draw list.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace vg {

class EventSystem;
class Font;
class RectTransform;

// Where a graphic's quads go: given in canvas units, mapped to the batch's space, alpha applied.
class UiQuadSink {
public:
    UiQuadSink(std::vector<UiQuad>& quads, std::vector<const UiTexture*>& textures, float scale, float alpha,
               EventSystem* system)
        : _quads(quads), _textures(textures), _scale(scale), _alpha(alpha), _system(system) {}

    void Add(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const UiTexture* texture, Color color);
    // Canvas units to the batch's units (window pixels for screen-space canvases).
    float Scale() const { return _scale; }
    // The event system's font, loaded on first use; null without one.
    Font* DefaultFont() const;

private:
    std::vector<UiQuad>& _quads;
    std::vector<const UiTexture*>& _textures;
    float _scale;
    float _alpha;
    EventSystem* _system;
};

class Graphic : public Behaviour {
public:
    Graphic() = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Assign(_color, color); }
    // Multiplies the colour when drawn (a selectable's state tint), leaving the colour as set.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { Assign(_tint, tint); }
    Color DrawColor() const {
        return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
    }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { Assign(_raycastTarget, on); }
    RectTransform* GetRectTransform() const;

    // Adds this graphic's quads for its rectangle (canvas units). Draws nothing by default: a plain
    // Graphic is an invisible surface that only catches the pointer.
    virtual void Populate(UiQuadSink& sink, const Rect& rect) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Constructors set their fields through this: a component not yet on an object has no scene
    // to tell.
    explicit Graphic(Color color) : _color(color) {}
    // Every setter of what Populate reads goes through here: the interface is drawn again only
    // when one of them changed something.
    template <typename T>
    void Assign(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        MarkChanged();
    }
    void MarkChanged() const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace vg
