// The shop in a scene: its window (catalogues on the left, the selected product on the right),
// the Shop component over the given catalogues, and the buttons that open it from a shop area or
// from anywhere.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/items/shop/CatalogLoader.h"

namespace vg {

class Scene;
class Button;
class Catalog;
class ItemIcons;
class Shop;
class ShopView;
class SelectedProduct;
class SelectedProductView;
class GameObject;

namespace scenes {

// Keeps a scene's loaded catalogues alive as long as the shop that sells from them.
class ShopCatalogsHolder final : public Behaviour {
public:
    std::unique_ptr<ShopCatalogs> catalogs;
};

struct ShopWindow {
    GameObject* canvas = nullptr;
    GameObject* buttons = nullptr;
    Shop* shop = nullptr;
    ShopView* view = nullptr;
    SelectedProduct* selectedProduct = nullptr;
    SelectedProductView* selectedProductView = nullptr;
    Button* purchaseButton = nullptr;
    Button* closeButton = nullptr;
};

// Drawn over the inventory and the touch controls.
ShopWindow BuildShopWindow(Scene& scene, std::vector<Catalog*> catalogs, const ItemIcons* icons);
// The button a shop area shows while the player stands in it (bottom centre, over the hotbar).
Button* AddShopAreaButton(ShopWindow& window);
// The button that opens and closes the shop from anywhere (top right).
Button* AddShopToggleButton(ShopWindow& window);

}  // namespace scenes
}  // namespace vg
