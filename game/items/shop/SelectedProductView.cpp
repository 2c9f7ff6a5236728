/*
 * Shows the selected product's details and whether it can be bought. Render resets the panel to a
 * buyable state, after which the shop fills in the balance and, if the purchase is refused, calls
 * RenderUnavailable. Calling them the other way round would lose the refusal.
 */
#include "game/items/shop/SelectedProductView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/shop/Catalog.h"
#include "game/items/shop/ShopIcons.h"

namespace vg {

void SelectedProductView::Setup(Parts parts) {
    _icon = Ref<Image>(parts.icon);
    _priceIcon = Ref<Image>(parts.priceIcon);
    _name = Ref<Text>(parts.name);
    _count = Ref<Text>(parts.count);
    _price = Ref<Text>(parts.price);
    _balance = Ref<Text>(parts.balance);
    _reason = Ref<Text>(parts.reason);
    _purchaseButton = Ref<Button>(parts.purchaseButton);
    _icons = parts.icons;
}

void SelectedProductView::Render(const Product& product) {
    const Localization* localization = scene().Context().localization;
    ShowIcon(_icon.Get(), _icons, product.Icon());
    if (Text* name = _name.Get())
        name->SetText(TranslateOrName(localization, product.TranslationId()));
    ShowIcon(_priceIcon.Get(), _icons, product.PriceItemIcon());
    // The count is shown even when it is 1, unlike on the tile.
    if (Text* count = _count.Get())
        count->SetText(std::to_string(product.Count()));
    // The missing price item, not the count, is what makes a product read as free.
    if (Text* price = _price.Get())
        price->SetText(product.PriceItem() ? std::to_string(product.PriceItemCount())
                                           : TranslateOrName(localization, "Free"));
    // Clears what RenderUnavailable left for the previously selected product; the balance text is
    // not touched here.
    if (Text* reason = _reason.Get())
        reason->SetText("");
    if (Button* button = _purchaseButton.Get())
        button->SetInteractable(true);
}

void SelectedProductView::RenderBalance(const Product& product, int balance) {
    Text* text = _balance.Get();
    if (!text)
        return;
    // A free product has no price item to name, so the line is blanked instead of keeping the
    // previous product's balance.
    if (!product.PriceItem()) {
        text->SetText("");
        return;
    }
    const Localization* localization = scene().Context().localization;
    // A balance of 30 reads as the "You have" phrase, then ": 30 " and the price item's name.
    text->SetText(TranslateOrName(localization, "You have") + ": " + std::to_string(balance) + " " +
                  TranslateOrName(localization, product.PriceItem()->TranslationId()));
}

void SelectedProductView::RenderUnavailable(const std::string& reason) {
    if (Button* button = _purchaseButton.Get())
        button->SetInteractable(false);
    if (Text* text = _reason.Get())
        text->SetText(reason);
}

// Without a button the answer is false, as nothing could be pressed.
bool SelectedProductView::PurchaseUsable() const {
    Button* button = _purchaseButton.Get();
    return button && button->Interactable();
}

std::string SelectedProductView::Reason() const {
    Text* text = _reason.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace vg
