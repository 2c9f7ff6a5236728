// Where the shop takes its prices from, without knowing it is the inventory.
#pragma once

#include <string>

namespace vg {

class IItemsWallet {
public:
    virtual ~IItemsWallet() = default;
    virtual bool CanSpend(const std::string& id, int count) const = 0;
    // InvalidOperationException when CanSpend is false.
    virtual void Spend(const std::string& id, int count) = 0;
    // Units of the item held: the balance the shop window shows.
    virtual int Balance(const std::string& id) const = 0;
};

}  // namespace vg
