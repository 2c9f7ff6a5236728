// One slot on screen: its icon and count, dragged by the pointer and released over another slot
// (Moved(own, other)) or over anything else (Moved(own, -1)). Empty slots do not drag.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class Image;
class Text;
class RectTransform;
struct UiSprite;

class SlotView final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IDragHandler {
public:
    // Scene data: content holds the icon and the count and is what moves while dragging.
    void Setup(RectTransform& content, Image& icon, Text& amountText, int index);
    void Initialize(RectTransform& dragContent);

    int Index() const { return _index; }
    int Amount() const { return _amount; }
    // A null icon shows nothing; an amount of 0 or 1 shows no number.
    void Render(std::shared_ptr<UiSprite> icon, int amount, int index);
    Signal<int, int>& Moved() { return _moved; }

    void OnPointerDown(PointerEventData&) override {}
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // A panel closed mid-drag takes its slots' contents back with it.
    void OnDisable() override { PutContentBack(); }

private:
    void PutContentBack();

    Ref<RectTransform> _content;
    Ref<Image> _icon;
    Ref<Text> _amountText;
    Ref<RectTransform> _dragContent;
    int _index = 0;
    int _amount = 0;
    bool _dragging = false;
    Signal<int, int> _moved;
};

}  // namespace vg
