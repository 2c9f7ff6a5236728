// A shop area: a trigger volume that shows the shop's open button while a shop user stands in it
// and closes the shop when the user leaves. ShopTriggerTarget marks the objects that may use it.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class Shop;

class ShopTriggerTarget final : public Behaviour {};

class ShopTrigger final : public Behaviour {
public:
    // Scene data; hides the open button.
    void Setup(Shop& shop, Button& openButton);

    bool Entered() const { return _entered; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static bool IsTarget(Collider& other);
    void ShowButton(bool shown);

    Ref<Shop> _shop;
    Ref<Button> _openButton;
    bool _entered = false;
    // Held while a shop user stands inside.
    Subscription _click;
};

}  // namespace vg
