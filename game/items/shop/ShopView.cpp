/*
 * Rebuilds the window's content on each Render: the old views are destroyed, one view per
 * catalogue is created under the content, then the heights are fitted. The order matters: width
 * before tiles, tiles before heights, heights before the outer layout. Close only hides the
 * window, so the views stay until the next Render.
 */
#include "game/items/shop/ShopView.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/items/shop/CatalogView.h"

namespace vg {

void ShopView::Setup(Parts parts) {
    _window = Ref<GameObject>(parts.window);
    _catalogViewTemplate = std::move(parts.catalogViewTemplate);
    _catalogViewContent = Ref<RectTransform>(parts.catalogViewContent);
    _layoutGroup = Ref<VerticalLayoutGroup>(parts.layoutGroup);
}

void ShopView::Render(const std::vector<Catalog*>& catalogs) {
    RectTransform* content = _catalogViewContent.Get();
    if (!content || !_catalogViewTemplate)
        throw NullReferenceException("ShopView needs its catalogue content and template");
    if (GameObject* window = _window.Get())
        window->SetActive(true);
    // A view may already have been destroyed elsewhere, so each reference is checked before its
    // object is destroyed.
    for (auto& view : _catalogViewInstances)
        if (CatalogView* v = view.Get())
            scene().Destroy(&v->gameObject());
    _catalogViewInstances.clear();
    for (Catalog* catalog : catalogs) {
        GameObject* object = _catalogViewTemplate->InstantiateLocal(scene(), &content->transform());
        auto* view = object->GetComponent<CatalogView>();
        if (!view)
            throw InvalidOperationException("The catalogue view template carries no CatalogView");
        // Full width first: the tiles wrap to it.
        if (auto* rect = object->GetComponent<RectTransform>()) {
            // Anchors at x 0 and 1 stretch the view across the content, and y 1 holds it to the
            // top edge. With the anchors spread, a width delta of 0 means the parent's full width;
            // the y delta keeps the template's height.
            rect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
            rect->SetSizeDelta(Vector2(0, rect->SizeDelta().y));
        }
        view->Render(*catalog);
        _catalogViewInstances.emplace_back(view);
    }
    // Our layout is known at once, so the heights need not wait for the next frame.
    RecalculateHeights();
}

void ShopView::RecalculateHeights() {
    // Each view settles its own height first, because the layout rebuild stacks the views by it.
    for (auto& view : _catalogViewInstances)
        if (CatalogView* v = view.Get())
            v->RecalculateHeight();
    if (VerticalLayoutGroup* layout = _layoutGroup.Get())
        layout->RebuildLayout();
}

void ShopView::Close() {
    if (GameObject* window = _window.Get())
        window->SetActive(false);
}

bool ShopView::Shown() const {
    GameObject* window = _window.Get();
    return window && window->ActiveSelf();
}

}  // namespace vg
