/*
 * Holds the selected product, passing a click on a tile to the view and then to the listeners of
 * Changed.
 */
#include "game/items/shop/SelectedProduct.h"

#include "engine/scene/Transform.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/SelectedProductView.h"

namespace vg {

// The view must render before Changed is raised: rendering enables the purchase button and clears
// the reason, which would wipe out a refusal that Shop writes in response to the signal.
void SelectedProduct::Select(Product& product) {
    _value = &product;
    if (SelectedProductView* view = _selectedProductView.Get())
        view->Render(product);
    _changed.Invoke(_value);
}

void SelectedProduct::RenderUnavailable(const std::string& reason) {
    if (SelectedProductView* view = _selectedProductView.Get())
        view->RenderUnavailable(reason);
}

void SelectedProduct::OnPointerClick(PointerEventData& eventData) {
    GameObject* over = eventData.pointerCurrentRaycast.gameObject.Get();
    // Climbs from the object hit to the nearest tile, so a click on its icon counts; a click
    // outside any tile keeps the selection.
    for (Transform* t = over ? &over->transform() : nullptr; t; t = t->Parent())
        if (auto* view = t->gameObject().GetComponent<ProductView>()) {
            if (Product* product = view->GetProduct())
                Select(*product);
            return;
        }
}

}  // namespace vg
