/*
 * Draws the slots it is given and turns slot drags and button clicks into events or panel changes.
 * Setup stores the scene parts, and handlers are attached while the component is enabled. A slot
 * view reports a release as a pair of indices, which Forward sorts into Moved or Dropped; the view
 * never changes the inventory itself. Later, Render receives the resulting slots and pushes them
 * into the slot views.
 */
#include "game/items/inventory/InventoryView.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/ItemIcons.h"
#include "game/items/inventory/SlotView.h"

namespace vg {

void InventoryView::Setup(Parts parts) {
    // Ends the handlers on the old parts and clears the attached flag, so the Attach below can
    // subscribe to the new ones. This matters when the component was enabled before Setup ran.
    Detach();
    _slotsPanel = Ref<GameObject>(parts.slotsPanel);
    _dragContent = Ref<RectTransform>(parts.dragContent);
    _openButton = Ref<Button>(parts.openButton);
    _closeButtons.clear();
    for (Button* b : parts.closeButtons)
        _closeButtons.emplace_back(b);
    _slotViews.clear();
    for (SlotView* v : parts.slotViews)
        _slotViews.emplace_back(v);
    _fastSlotsNumberText.clear();
    for (Text* t : parts.fastSlotsNumberText)
        _fastSlotsNumberText.emplace_back(t);
    _fastSlotsNumberImage.clear();
    for (Image* i : parts.fastSlotsNumberImage)
        _fastSlotsNumberImage.emplace_back(i);
    _selectFastSlotNumber = std::move(parts.selectFastSlotNumber);
    _defaultFastSlotNumber = std::move(parts.defaultFastSlotNumber);
    _icons = parts.icons;

    DisableSlotsPanel();
    if (RectTransform* drag = _dragContent.Get())
        for (auto& view : _slotViews)
            if (SlotView* v = view.Get())
                v->Initialize(*drag);
    if (IsActiveAndEnabled())
        Attach();
}

// Null both for an index out of range and for a slot view that no longer exists.
SlotView* InventoryView::SlotViewAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_slotViews.size()))
        return nullptr;
    return _slotViews[static_cast<size_t>(index)].Get();
}

void InventoryView::Render(const SlotList& slots, int selectedSlotIndex) {
    // Both arguments are checked before anything is drawn, so a bad call leaves the screen as it
    // was.
    if (slots.size() < _slotViews.size())
        throw ArgumentOutOfRangeException("slots", "fewer slots than slot views");
    if (selectedSlotIndex < 0 || selectedSlotIndex >= FastSlotsCount)
        throw ArgumentOutOfRangeException("selectedSlotIndex");
    // Styles one hotbar slot: digit colour, number background and height. Missing texts, images or
    // views are skipped, and x is kept so the slot moves vertically only.
    auto badge = [this](int i, Color digit, const std::shared_ptr<UiSprite>& background, float height) {
        if (i < static_cast<int>(_fastSlotsNumberText.size()))
            if (Text* text = _fastSlotsNumberText[static_cast<size_t>(i)].Get())
                text->SetColor(digit);
        if (i < static_cast<int>(_fastSlotsNumberImage.size()))
            if (Image* image = _fastSlotsNumberImage[static_cast<size_t>(i)].Get())
                image->SetSprite(background);
        if (SlotView* view = SlotViewAt(i))
            if (auto* rect = view->gameObject().GetComponent<RectTransform>())
                rect->SetAnchoredPosition(Vector2(rect->AnchoredPosition().x, height));
    };
    for (size_t i = 0; i < _slotViews.size(); ++i) {
        const ISlot& slot = *slots[i];
        SlotView* view = _slotViews[i].Get();
        if (!view)
            continue;
        InventoryItem item = slot.CurrentItem();
        // Stays null without an icon catalogue or a sprite name; SlotView then makes the image
        // transparent.
        std::shared_ptr<UiSprite> icon =
            _icons && !item.Sprite.empty() ? _icons->Find(item.Sprite) : std::shared_ptr<UiSprite>();
        view->Render(std::move(icon), slot.ItemsCount(), static_cast<int>(i));
        // The resting look is applied to the hotbar first and the selected look after the loop.
        // Moving the selection from 2 to 5 thus lowers slot 2 again before slot 5 is raised to 10.
        if (static_cast<int>(i) < FastSlotsCount)
            badge(static_cast<int>(i), Color(1, 1, 1, 1), _defaultFastSlotNumber, Position);
    }
    badge(selectedSlotIndex, Color(0, 0, 0, 1), _selectFastSlotNumber, OffsetPosition);
}

void InventoryView::ActivateSlotsPanel() {
    if (GameObject* panel = _slotsPanel.Get())
        panel->SetActive(true);
    // Set even when there is no panel object, so Opened() reports the last request.
    _opened = true;
}

void InventoryView::DisableSlotsPanel() {
    if (GameObject* panel = _slotsPanel.Get())
        panel->SetActive(false);
    _opened = false;
}

void InventoryView::Forward(int indexFrom, int indexTo) {
    // SlotView sends -1 when the release was over no slot.
    if (indexTo == -1)
        _dropped.Invoke(indexFrom);
    else
        _moved.Invoke(indexFrom, indexTo);
}

void InventoryView::Attach() {
    // Keeps a second call from subscribing twice, which would raise two events for one drag.
    if (_attached)
        return;
    _attached = true;
    if (Button* open = _openButton.Get())
        _subscriptions.push_back(open->OnClick().Listen([this] { ActivateSlotsPanel(); }));
    for (auto& b : _closeButtons)
        if (Button* close = b.Get())
            _subscriptions.push_back(close->OnClick().Listen([this] { DisableSlotsPanel(); }));
    for (auto& v : _slotViews)
        if (SlotView* view = v.Get())
            _subscriptions.push_back(view->Moved().Scoped([this](int from, int to) { Forward(from, to); }));
}

void InventoryView::Detach() {
    // Dropping the subscriptions ends the handlers, which capture this. The flag is cleared too,
    // so the next OnEnable attaches afresh.
    _attached = false;
    _subscriptions.clear();
}

}  // namespace vg
