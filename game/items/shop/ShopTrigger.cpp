/*
 * Turns a marked object's entry and exit into a visible open button with a click handler. _entered
 * is the gate: an entry is acted on only while it is false, an exit only while it is true.
 * Colliders without a ShopTriggerTarget are ignored in both.
 */
#include "game/items/shop/ShopTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/items/shop/Shop.h"

namespace vg {

void ShopTrigger::Setup(Shop& shop, Button& openButton) {
    _shop = Ref<Shop>(&shop);
    _openButton = Ref<Button>(&openButton);
    ShowButton(false);
}

bool ShopTrigger::IsTarget(Collider& other) {
    return other.gameObject().GetComponent<ShopTriggerTarget>() != nullptr;
}

void ShopTrigger::ShowButton(bool shown) {
    if (Button* button = _openButton.Get())
        button->gameObject().SetActive(shown);
}

void ShopTrigger::OnTriggerEnter(Collider& other) {
    if (!IsTarget(other) || _entered)
        return;
    _entered = true;
    ShowButton(true);
    if (Button* button = _openButton.Get())
        _click = button->OnClick().Listen([this] {
            if (Shop* shop = _shop.Get())
                shop->Open();
        });
}

void ShopTrigger::OnTriggerExit(Collider& other) {
    if (!IsTarget(other) || !_entered)
        return;
    if (Shop* shop = _shop.Get())
        shop->Close();
    _entered = false;
    // Dropping the handle ends the click handler, so the next entry can listen anew.
    _click.Reset();
    ShowButton(false);
}

}  // namespace vg
