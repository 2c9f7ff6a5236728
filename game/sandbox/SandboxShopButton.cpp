/*
 * Turns a button's clicks into opening or closing the shop, holding the click subscription only
 * while the component is enabled.
 */
#include "game/sandbox/SandboxShopButton.h"

#include "engine/ui/Button.h"
#include "game/items/shop/Shop.h"

namespace vg {

void SandboxShopButton::Setup(Shop& shop, Button& button) {
    // Drops the old button's subscription first, because OnEnable returns early while one is
    // active.
    OnDisable();
    _shop = Ref<Shop>(&shop);
    _button = Ref<Button>(&button);
    if (IsActiveAndEnabled())
        OnEnable();
}

void SandboxShopButton::OnEnable() {
    Button* button = _button.Get();
    if (_click.Active() || !button)
        return;
    _click = button->OnClick().Listen([this] {
        Shop* shop = _shop.Get();
        if (!shop)
            return;
        if (shop->Opened())
            shop->Close();
        else
            shop->Open();
    });
}

void SandboxShopButton::OnDisable() {
    _click.Reset();
}

}  // namespace vg
