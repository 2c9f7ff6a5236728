/*
 * Shows one slot and lets its contents be dragged. The first OnDrag lifts the contents onto the
 * shared drag node, later ones move them, and OnPointerUp puts them back and reports source and
 * target indices. The stack itself is not moved here; listeners do that and call Render again.
 */
#include "game/items/inventory/SlotView.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vg {

void SlotView::Setup(RectTransform& content, Image& icon, Text& amountText, int index) {
    _content = Ref<RectTransform>(&content);
    _icon = Ref<Image>(&icon);
    _amountText = Ref<Text>(&amountText);
    _index = index;
}

void SlotView::Initialize(RectTransform& dragContent) {
    _dragContent = Ref<RectTransform>(&dragContent);
}

void SlotView::Render(std::shared_ptr<UiSprite> icon, int amount, int index) {
    _amount = amount;
    _index = index;
    if (Text* text = _amountText.Get())
        text->SetText(amount <= 1 ? std::string() : std::to_string(amount));
    if (Image* image = _icon.Get()) {
        // The colour is chosen before the icon is moved from, since icon is null afterwards.
        image->SetColor(icon ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0));
        image->SetSprite(std::move(icon));
    }
}

void SlotView::OnDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    RectTransform* dragContent = _dragContent.Get();
    if (_amount == 0 || !content || !dragContent)
        return;
    if (!_dragging) {
        // Lift the contents onto the drag node where they are on screen, so they draw over every slot.
        Rect onCanvas = content->CanvasRect();
        Rect dragRect = dragContent->CanvasRect();
        content->transform().SetParent(&dragContent->transform(), false);
        content->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        content->SetPivot(Vector2(0.5f, 0.5f));
        content->SetSizeDelta(onCanvas.Size());
        content->SetAnchoredPosition(onCanvas.Center() - dragRect.min);
        _dragging = true;
    }
    float scale = content->CanvasScale();
    // Converts the pointer's movement to canvas units: at scale 2, a delta of 10 moves the
    // contents by 5.
    Vector2 delta = scale > 0 ? eventData.delta * (1.0f / scale) : eventData.delta;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

void SlotView::OnPointerUp(PointerEventData& eventData) {
    // The stack may have been used up during the drag, so the contents go back and no move is
    // reported.
    if (_amount == 0) {
        PutContentBack();
        return;
    }
    int target = -1;
    // The hit object may be a child of a slot, so its parents are searched up to the nearest
    // SlotView. Without one, target stays -1.
    if (GameObject* over = eventData.pointerCurrentRaycast.gameObject.Get())
        for (Transform* t = &over->transform(); t; t = t->Parent())
            if (auto* view = t->gameObject().GetComponent<SlotView>()) {
                target = view->Index();
                break;
            }
    // Restored before listeners run, so a redraw they trigger finds the contents in place.
    PutContentBack();
    _moved.Invoke(_index, target);
}

void SlotView::PutContentBack() {
    _dragging = false;
    RectTransform* content = _content.Get();
    if (!content)
        return;
    // Also runs when nothing was lifted, in which case the parent is left alone.
    if (content->transform().Parent() != &transform())
        content->transform().SetParent(&transform(), false);
    content->Stretch();
    content->SetAnchoredPosition(Vector2(0, 0));
}

}  // namespace vg
