// The inventory on screen: a hotbar of nine numbered slots with the selected one raised, and a
// panel with every slot that opens and closes; slot drags become Moved and Dropped.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/items/inventory/IInventoryView.h"

namespace vg {

class Button;
class Image;
class Text;
class RectTransform;
class SlotView;
class ItemIcons;
struct UiSprite;

class InventoryView final : public Behaviour, public IInventoryView {
public:
    // Resting and raised heights of a hotbar slot, in interface units.
    static constexpr float Position = 2.50848388671875f;
    static constexpr float OffsetPosition = 10;
    static constexpr int FastSlotsCount = 9;

    struct Parts {
        GameObject* slotsPanel = nullptr;
        RectTransform* dragContent = nullptr;
        Button* openButton = nullptr;
        std::vector<Button*> closeButtons;
        // One per inventory slot in slot order; the first nine are the hotbar.
        std::vector<SlotView*> slotViews;
        std::vector<Text*> fastSlotsNumberText;
        std::vector<Image*> fastSlotsNumberImage;
        std::shared_ptr<UiSprite> selectFastSlotNumber;
        std::shared_ptr<UiSprite> defaultFastSlotNumber;
        // Icons by name; without it slots show no icons.
        const ItemIcons* icons = nullptr;
    };
    // Scene data; hides the panel and gives every slot view the drag node.
    void Setup(Parts parts);

    Signal<int, int>& Moved() override { return _moved; }
    Signal<int>& Dropped() override { return _dropped; }
    bool Opened() const override { return _opened; }
    void Render(const SlotList& slots, int selectedSlotIndex) override;
    void ActivateSlotsPanel() override;
    void DisableSlotsPanel() override;

    SlotView* SlotViewAt(int index) const;

    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }

private:
    void Attach();
    void Detach();
    void Forward(int indexFrom, int indexTo);

    Ref<GameObject> _slotsPanel;
    Ref<RectTransform> _dragContent;
    Ref<Button> _openButton;
    std::vector<Ref<Button>> _closeButtons;
    std::vector<Ref<SlotView>> _slotViews;
    std::vector<Ref<Text>> _fastSlotsNumberText;
    std::vector<Ref<Image>> _fastSlotsNumberImage;
    std::shared_ptr<UiSprite> _selectFastSlotNumber;
    std::shared_ptr<UiSprite> _defaultFastSlotNumber;
    const ItemIcons* _icons = nullptr;
    bool _opened = false;
    Signal<int, int> _moved;
    Signal<int> _dropped;

    bool _attached = false;
    // The buttons' and slot views' handlers, held while enabled.
    std::vector<Subscription> _subscriptions;
};

}  // namespace vg
