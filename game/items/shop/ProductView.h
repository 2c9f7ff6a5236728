// One product tile in a catalogue: the sold item's icon, its count and its price; remembers the
// product so a click on the tile selects it; the chosen tile is painted in the chosen colour.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Image;
class Text;
class Product;
class ItemIcons;

class ProductView final : public Behaviour {
public:
    struct Parts {
        Image* icon = nullptr;
        // Optional: the units given, the price icon and the price.
        Text* count = nullptr;
        Image* priceIcon = nullptr;
        Text* price = nullptr;
        const ItemIcons* icons = nullptr;
        // Optional: the tile's background, painted chosenColor while its product is the one the
        // shop's selection (found above the tile) holds.
        Image* background = nullptr;
        Color chosenColor;
    };
    void Setup(Parts parts);

    void Render(Product& product);
    Product* GetProduct() const { return _product; }
    bool Chosen() const { return _chosen; }

    void Update() override;

private:
    Ref<Image> _icon;
    Ref<Text> _count;
    Ref<Image> _priceIcon;
    Ref<Text> _price;
    const ItemIcons* _icons = nullptr;
    Product* _product = nullptr;
    Ref<Image> _background;
    Color _defaultColor, _chosenColor;
    bool _chosen = false;
};

}  // namespace vg
