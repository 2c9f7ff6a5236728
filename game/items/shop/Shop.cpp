/*
 * Runs the shop window: opening it, checking whether the selected product can be bought, and
 * taking payment. Selecting a product raises Changed, which leads to CheckAvailability; the
 * purchase button leads to Purchase, which spends from the wallet and stacks a PurchasedProduct
 * for PopPurchasedProduct to hand over. Setup must come before Initialize, which closes the view
 * and makes the catalogues' products buyable, and Purchase throws until Initialize has supplied
 * the wallet.
 */
#include "game/items/shop/Shop.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/items/shop/IItemsWallet.h"
#include "game/items/shop/SelectedProduct.h"
#include "game/items/shop/SelectedProductView.h"
#include "game/items/shop/ShopIcons.h"
#include "game/items/shop/ShopView.h"

namespace vg {

void Shop::Setup(Parts parts) {
    // Noted before OnDisable clears the flag. Dropping the old subscriptions first keeps the
    // previous buttons from still driving this shop.
    bool resubscribe = _subscribed;
    OnDisable();
    _shopView = Ref<ShopView>(parts.shopView);
    _selectedProduct = Ref<SelectedProduct>(parts.selectedProduct);
    _purchaseButton = Ref<Button>(parts.purchaseButton);
    _closeButtons.clear();
    for (Button* b : parts.closeButtons)
        _closeButtons.emplace_back(b);
    _catalogs = std::move(parts.catalogs);
    if (resubscribe || IsActiveAndEnabled())
        OnEnable();
}

void Shop::Initialize(IItemsWallet& itemsWallet) {
    if (_itemsWallet)
        throw InvalidOperationException("Already Initialized");
    // The wallet is borrowed, so it must outlive its use here.
    _itemsWallet = &itemsWallet;
    if (ShopView* view = _shopView.Get())
        view->Close();
    for (Catalog* catalog : _catalogs)
        for (Product& product : catalog->Products())
            product.SetCanBuy(true);
}

void Shop::Open() {
    if (ShopView* view = _shopView.Get())
        view->Render(_catalogs);
    if (!_catalogs.empty()) {
        std::vector<Product>& first = _catalogs.front()->Products();
        if (first.empty())
            throw DataError("The shop's first catalogue '" + _catalogs.front()->Name() + "' has no products");
        // Selecting the first product raises Changed, so while the shop is subscribed its balance
        // and availability are checked at once.
        if (SelectedProduct* selected = _selectedProduct.Get())
            selected->Select(first.front());
    }
    _opened = true;
}

void Shop::Close() {
    if (ShopView* view = _shopView.Get())
        view->Close();
    _opened = false;
}

PurchasedProduct Shop::PopPurchasedProduct() {
    if (_purchasedProducts.empty())
        throw InvalidOperationException();
    // Copied out first, because pop destroys the element that top refers to.
    PurchasedProduct top = _purchasedProducts.top();
    _purchasedProducts.pop();
    return top;
}

bool Shop::CanBuySelectedProduct() const {
    SelectedProduct* selected = _selectedProduct.Get();
    Product* product = selected ? selected->Value() : nullptr;
    return product && product->CanBuy() && _itemsWallet &&
           _itemsWallet->CanSpend(product->PriceItemId(), product->PriceItemCount());
}

void Shop::CheckAvailability() {
    SelectedProduct* selected = _selectedProduct.Get();
    Product* product = selected ? selected->Value() : nullptr;
    if (!selected || !product)
        return;
    // The balance is drawn before the early return below, so it is refreshed for products that can
    // be bought too.
    if (_itemsWallet)
        if (SelectedProductView* view = selected->View())
            view->RenderBalance(*product, _itemsWallet->Balance(product->PriceItemId()));
    if (CanBuySelectedProduct())
        return;
    const Localization* localization = scene().Context().localization;
    std::string reason;
    // A product that is used up says so even if the player also lacks the price. One with neither
    // cause gets an empty reason.
    if (!product->CanBuy())
        reason = TranslateOrName(localization, "Already bought");
    else if (product->PriceItem())
        reason = TranslateOrName(localization, "Not enough") + " " +
                 TranslateOrName(localization, product->PriceItem()->TranslationId());
    selected->RenderUnavailable(reason);
}

void Shop::Purchase() {
    if (!_itemsWallet)
        throw InvalidOperationException("Need initialize");
    // Checked again at the click, since the wallet may have changed after the button was enabled.
    if (!CanBuySelectedProduct())
        return;
    Product& product = *_selectedProduct.Get()->Value();
    // Payment comes first because Spend may throw, and then no delivery is recorded and the
    // product is not used up.
    _itemsWallet->Spend(product.PriceItemId(), product.PriceItemCount());
    _purchasedProducts.emplace(product.Id(), product.Count());
    product.Buy();
    // Nothing was reselected, so the panel is refreshed here: with 50 held and a price of 30, the
    // balance falls to 20 and the next purchase is refused.
    CheckAvailability();
}

void Shop::OnEnable() {
    // Setup may call this as well as the engine; the flag prevents double subscriptions, which
    // would make one click buy twice.
    if (_subscribed)
        return;
    _subscribed = true;
    if (Button* button = _purchaseButton.Get())
        _subscriptions.push_back(button->OnClick().Listen([this] { Purchase(); }));
    for (auto& b : _closeButtons)
        if (Button* close = b.Get())
            _subscriptions.push_back(close->OnClick().Listen([this] { Close(); }));
    if (SelectedProduct* selected = _selectedProduct.Get())
        _subscriptions.push_back(selected->Changed().Scoped([this](Product*) { CheckAvailability(); }));
}

void Shop::OnDisable() {
    if (!_subscribed)
        return;
    _subscribed = false;
    _subscriptions.clear();
}

}  // namespace vg
