// The shop window: shows and hides, and renders one catalogue view per catalogue stacked top down.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace vg {

class Catalog;
class CatalogView;
class RectTransform;
class VerticalLayoutGroup;

class ShopView final : public Behaviour {
public:
    struct Parts {
        GameObject* window = nullptr;
        // Builds a CatalogView.
        TemplatePtr catalogViewTemplate;
        RectTransform* catalogViewContent = nullptr;
        VerticalLayoutGroup* layoutGroup = nullptr;
    };
    void Setup(Parts parts);

    // Replaces the views of the previous render.
    void Render(const std::vector<Catalog*>& catalogs);
    void Close();
    bool Shown() const;

    const std::vector<Ref<CatalogView>>& CatalogViews() const { return _catalogViewInstances; }

private:
    void RecalculateHeights();

    std::vector<Ref<CatalogView>> _catalogViewInstances;
    Ref<GameObject> _window;
    TemplatePtr _catalogViewTemplate;
    Ref<RectTransform> _catalogViewContent;
    Ref<VerticalLayoutGroup> _layoutGroup;
};

}  // namespace vg
