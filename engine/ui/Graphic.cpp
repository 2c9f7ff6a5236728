/*
 * Collects the quads of interface graphics, scaled and faded for their batch, and reports changes
 * to a graphic to the event system.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void UiQuadSink::Add(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const UiTexture* texture,
                     Color color) {
    color.a *= _alpha;
    // Invisible or empty quads are dropped before their texture is listed.
    if (color.a <= 0 || max.x <= min.x || max.y <= min.y)
        return;
    UiQuad q;
    q.min = min * _scale;
    q.max = max * _scale;
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.color = color;
    // Id 0 marks a quad without a texture.
    q.texture = texture ? texture->id : 0;
    // Each texture is listed once, however many quads use it.
    if (texture && std::find(_textures.begin(), _textures.end(), texture) == _textures.end())
        _textures.push_back(texture);
    _quads.push_back(q);
}

Font* UiQuadSink::DefaultFont() const {
    return _system ? _system->DefaultFont() : nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::Populate(UiQuadSink&, const vg::Rect&) const {}

void Graphic::OnEnable() {
    MarkChanged();
}

void Graphic::OnDisable() {
    MarkChanged();
}

void Graphic::OnDestroy() {
    MarkChanged();
}

void Graphic::MarkChanged() const {
    EventSystem::MarkChangedFor(*this);
}

}  // namespace vg
