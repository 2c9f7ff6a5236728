// The icons slots show: every catalogue item's icon painted at start from its block texture (a small
// cube seen from above) or from its model, lit from the upper left.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace vg {

class IItem;
class ItemsList;
struct UiSprite;
struct UiTexture;

class ItemIcons {
public:
    static constexpr int Size = 48;

    // One icon per distinct icon name of the list's items.
    explicit ItemIcons(const ItemsList& itemsList);

    // Null for a name no item has.
    std::shared_ptr<UiSprite> Find(const std::string& iconName) const;
    size_t Count() const { return _sprites.size(); }

    // Size x Size pixels, rows bottom-up; transparent where the item does not cover.
    static UiTexture Paint(const IItem& item);

private:
    std::map<std::string, std::shared_ptr<UiSprite>> _sprites;
};

}  // namespace vg
