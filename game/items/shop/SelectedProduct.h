// Which product the shop window has selected: set by a click on a product tile, told to the view
// and announced through Changed.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/items/shop/IShopInput.h"

namespace vg {

class Product;
class SelectedProductView;

class SelectedProduct final : public Behaviour, public IShopInput, public IPointerClickHandler {
public:
    void Setup(SelectedProductView& view) { _selectedProductView = Ref<SelectedProductView>(&view); }

    Signal<Product*>& Changed() override { return _changed; }
    Product* Value() const { return _value; }
    SelectedProductView* View() const { return _selectedProductView.Get(); }

    void Select(Product& product);
    void RenderUnavailable(const std::string& reason = {});
    // A click on a product tile (or anything inside one) selects its product.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Ref<SelectedProductView> _selectedProductView;
    Signal<Product*> _changed;
    Product* _value = nullptr;
};

}  // namespace vg
