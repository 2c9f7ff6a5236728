// One product tile in a catalogue: the sold item's icon, its count and its price; remembers the
// product so a click on the tile selects it.
#pragma once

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
    };
    void Setup(Parts parts);

    void Render(Product& product);
    Product* GetProduct() const { return _product; }

private:
    Ref<Image> _icon;
    Ref<Text> _count;
    Ref<Image> _priceIcon;
    Ref<Text> _price;
    const ItemIcons* _icons = nullptr;
    Product* _product = nullptr;
};

}  // namespace vg
