// What the shop listens to: the product the window has selected, announced on change.
#pragma once

#include "engine/core/Signal.h"

namespace vg {

class Product;

class IShopInput {
public:
    virtual ~IShopInput() = default;
    virtual Signal<Product*>& Changed() = 0;
};

}  // namespace vg
