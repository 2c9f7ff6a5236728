// What the shop offers: named catalogues of products, each giving units of one item for units of a
// price item, and the record of a purchase waiting to be delivered.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/items/IItem.h"

namespace vg {

class Product {
public:
    // A null price item with a price count of 0 is a free product.
    Product(const IItem& item, int count, const IItem* priceItem, int priceItemCount, bool single)
        : _item(&item),
          _count(count),
          _priceItem(priceItem),
          _priceItemCount(priceItemCount),
          _single(single) {}

    const IItem& Item() const { return *_item; }
    const std::string& Id() const { return _item->Id(); }
    const std::string& Icon() const { return _item->Icon(); }
    const std::string& TranslationId() const { return _item->TranslationId(); }
    const IItem* PriceItem() const { return _priceItem; }
    const std::string& PriceItemId() const { return _priceItem ? _priceItem->Id() : NoItem(); }
    const std::string& PriceItemIcon() const { return _priceItem ? _priceItem->Icon() : NoItem(); }
    int PriceItemCount() const { return _priceItemCount; }
    int Count() const { return _count; }
    bool Single() const { return _single; }

    bool CanBuy() const { return _canBuy; }
    void SetCanBuy(bool value) { _canBuy = value; }
    void Reset() { _canBuy = true; }
    void Buy() {
        if (!_canBuy)
            throw InvalidOperationException();
        if (_single)
            _canBuy = false;
    }

private:
    static const std::string& NoItem() {
        static const std::string none;
        return none;
    }

    const IItem* _item;
    int _count;
    const IItem* _priceItem;
    int _priceItemCount;
    bool _single;
    bool _canBuy = true;
};

class Catalog {
public:
    Catalog(std::string name, std::vector<Product> products)
        : _name(std::move(name)), _products(std::move(products)) {}

    // The localization phrase of the catalogue's title.
    const std::string& Name() const { return _name; }
    std::vector<Product>& Products() { return _products; }
    const std::vector<Product>& Products() const { return _products; }

private:
    std::string _name;
    std::vector<Product> _products;
};

struct PurchasedProduct {
    PurchasedProduct(std::string id, int count) : Id(std::move(id)), Count(count) {}
    const std::string Id;
    const int Count;
};

}  // namespace vg
