/*
 * Fills a catalogue's content with one tile per product, wrapped into rows, and sizes the content
 * to fit them. Render takes the column count from the content's current width, so that width must
 * be settled beforehand. RecalculateHeight then sums the heights of the direct children, so it
 * belongs after whatever changes those heights.
 */
#include "game/items/shop/CatalogView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/shop/Catalog.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/ShopIcons.h"

namespace vg {

void CatalogView::Setup(Parts parts) {
    _name = Ref<Text>(parts.name);
    _viewContent = Ref<RectTransform>(parts.viewContent);
    _productViewTemplate = std::move(parts.productViewTemplate);
    _tileSize = parts.tileSize;
    _tileGap = parts.tileGap;
}

void CatalogView::Render(Catalog& catalog) {
    if (Text* name = _name.Get())
        name->SetText(TranslateOrName(scene().Context().localization, catalog.Name()));
    RectTransform* content = _viewContent.Get();
    if (!content || !_productViewTemplate)
        throw NullReferenceException("CatalogView needs its content and product tile template");
    // The tiles wrap to the width the window gives the catalogue.
    float width = content->Size().x;
    float step = _tileSize + _tileGap;
    // The last tile in a row needs no gap after it, hence the added gap: with tiles of 64 and a
    // gap of 6, a width of 274 gives 280 / 70 = 4 columns. A content narrower than one tile still
    // gets one column.
    int columns = std::max(1, static_cast<int>(std::floor((width + _tileGap) / step)));
    int index = 0;
    for (Product& product : catalog.Products()) {
        GameObject* tile = _productViewTemplate->InstantiateLocal(scene(), &content->transform());
        auto* view = tile->GetComponent<ProductView>();
        if (!view)
            throw InvalidOperationException("The product tile template carries no ProductView");
        if (auto* rect = tile->GetComponent<RectTransform>())
            rect->Place(Vector2(0, 1),
                        Vector2(static_cast<float>(index % columns) * step,
                                -static_cast<float>(index / columns) * step),
                        Vector2(_tileSize, _tileSize));
        view->Render(product);
        ++index;
    }
    // Rounds up, then drops the gap after the last row: 5 tiles in 4 columns make 2 rows and a
    // height of 2 * 70 - 6 = 134.
    int rows = (index + columns - 1) / columns;
    content->SetSizeDelta(Vector2(content->SizeDelta().x, rows > 0 ? rows * step - _tileGap : 0));
}

void CatalogView::RecalculateHeight() {
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    float height = 0;
    // Children already marked destroyed but still attached are left out of the sum.
    for (Transform* child : transform().Children())
        if (auto* rect = child->gameObject().GetComponent<RectTransform>();
            rect && !child->gameObject().IsDestroyed())
            height += rect->SizeDelta().y;
    own->SetSizeDelta(Vector2(own->SizeDelta().x, height));
}

}  // namespace vg
