/*
 * Shows one product on a tile and tints the tile while that product is selected. Render stores the
 * product's address; Update looks for a SelectedProduct above the tile and compares addresses, so
 * the product must stay in place while the tile shows it.
 */
#include "game/items/shop/ProductView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/shop/Catalog.h"
#include "game/items/shop/SelectedProduct.h"
#include "game/items/shop/SelectedProductView.h"
#include "game/items/shop/ShopIcons.h"

namespace vg {

void ProductView::Setup(Parts parts) {
    _icon = Ref<Image>(parts.icon);
    _count = Ref<Text>(parts.count);
    _priceIcon = Ref<Image>(parts.priceIcon);
    _price = Ref<Text>(parts.price);
    _icons = parts.icons;
    _background = Ref<Image>(parts.background);
    // Remembers the colour to return to when the tile is no longer chosen, so it must be read
    // before Update paints the background.
    if (parts.background)
        _defaultColor = parts.background->GetColor();
    _chosenColor = parts.chosenColor;
}

void ProductView::Update() {
    Image* background = _background.Get();
    if (!background)
        return;
    const SelectedProduct* selection = gameObject().GetComponentInParent<SelectedProduct>();
    bool chosen = _product && selection && selection->Value() == _product;
    // Repaints on a change of state alone.
    if (chosen == _chosen)
        return;
    _chosen = chosen;
    background->SetColor(chosen ? _chosenColor : _defaultColor);
}

void ProductView::Render(Product& product) {
    _product = &product;
    ShowIcon(_icon.Get(), _icons, product.Icon());
    // A single unit shows no number, while 2 shows "2"; a price of 0 is left blank too.
    if (Text* count = _count.Get())
        count->SetText(product.Count() > 1 ? std::to_string(product.Count()) : std::string());
    ShowIcon(_priceIcon.Get(), _icons, product.PriceItemIcon());
    if (Text* price = _price.Get())
        price->SetText(product.PriceItemCount() > 0 ? std::to_string(product.PriceItemCount())
                                                    : std::string());
}

}  // namespace vg
