// The shop: sells the products of its catalogues for items paid through a wallet, and keeps what
// was bought on a stack that the mode's shop router delivers into the inventory next frame.
#pragma once

#include <stack>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/items/shop/Catalog.h"

namespace vg {

class Button;
class IItemsWallet;
class SelectedProduct;
class ShopView;

class Shop final : public Behaviour {
public:
    struct Parts {
        ShopView* shopView = nullptr;
        SelectedProduct* selectedProduct = nullptr;
        Button* purchaseButton = nullptr;
        std::vector<Button*> closeButtons;
        // Shared assets; every catalogue holds at least one product.
        std::vector<Catalog*> catalogs;
    };
    // Scene data.
    void Setup(Parts parts);

    // "Already Initialized" on a second call; hides the window and makes every product buyable.
    void Initialize(IItemsWallet& itemsWallet);
    void Open();
    void Close();
    bool Opened() const { return _opened; }

    bool HasPurchasedProducts() const { return !_purchasedProducts.empty(); }
    // The most recent purchase; InvalidOperationException when there is none.
    PurchasedProduct PopPurchasedProduct();

    // What the purchase button does: "Need initialize" without a wallet; nothing when the selected
    // product is not available.
    void Purchase();
    bool CanBuySelectedProduct() const;

    const std::vector<Catalog*>& Catalogs() const { return _catalogs; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckAvailability();

    std::stack<PurchasedProduct> _purchasedProducts;
    Ref<ShopView> _shopView;
    Ref<SelectedProduct> _selectedProduct;
    Ref<Button> _purchaseButton;
    std::vector<Ref<Button>> _closeButtons;
    std::vector<Catalog*> _catalogs;
    IItemsWallet* _itemsWallet = nullptr;
    bool _opened = false;

    bool _subscribed = false;
    // The buttons' and the selection's handlers, held while enabled.
    std::vector<Subscription> _subscriptions;
};

}  // namespace vg
