// One catalogue in the shop window: its translated title over a grid of product tiles.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace vg {

class Catalog;
class Text;
class RectTransform;

class CatalogView final : public Behaviour {
public:
    struct Parts {
        Text* name = nullptr;
        // Holds the tiles; laid out in rows of tileSize with tileGap between them.
        RectTransform* viewContent = nullptr;
        // Builds a tile carrying a ProductView.
        TemplatePtr productViewTemplate;
        float tileSize = 64;
        float tileGap = 6;
    };
    void Setup(Parts parts);

    void Render(Catalog& catalog);
    // Own height becomes the sum of its direct children's heights (0 without children).
    void RecalculateHeight();

private:
    Ref<Text> _name;
    Ref<RectTransform> _viewContent;
    TemplatePtr _productViewTemplate;
    float _tileSize = 64;
    float _tileGap = 6;
};

}  // namespace vg
