// The Sandbox's open-shop button: closes the shop when it is open, otherwise opens it.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class Shop;

class SandboxShopButton final : public Behaviour {
public:
    void Setup(Shop& shop, Button& button);
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Shop> _shop;
    Ref<Button> _button;
    Subscription _click;
};

}  // namespace vg
