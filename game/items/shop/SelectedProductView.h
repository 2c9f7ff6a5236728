// The selected product in the shop window: its icon, name, units, price and the player's balance of
// the price item, the purchase button, and why the product cannot be bought when it cannot.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class Image;
class Text;
class Product;
class ItemIcons;

class SelectedProductView final : public Behaviour {
public:
    struct Parts {
        Image* icon = nullptr;
        Text* name = nullptr;
        Button* purchaseButton = nullptr;
        // Optional.
        Image* priceIcon = nullptr;
        Text* count = nullptr;
        Text* price = nullptr;
        Text* balance = nullptr;
        Text* reason = nullptr;
        const ItemIcons* icons = nullptr;
    };
    void Setup(Parts parts);

    // Makes the purchase button usable and clears the reason.
    void Render(const Product& product);
    void RenderBalance(const Product& product, int balance);
    void RenderUnavailable(const std::string& reason = {});

    bool PurchaseUsable() const;
    std::string Reason() const;

private:
    Ref<Image> _icon;
    Ref<Image> _priceIcon;
    Ref<Text> _name;
    Ref<Text> _count;
    Ref<Text> _price;
    Ref<Text> _balance;
    Ref<Text> _reason;
    Ref<Button> _purchaseButton;
    const ItemIcons* _icons = nullptr;
};

}  // namespace vg
