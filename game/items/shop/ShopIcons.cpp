/*
 * Looks up an icon or a translation and falls back when the icon set or the localization is null.
 */
#include "game/items/shop/ShopIcons.h"

#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "game/items/ItemIcons.h"

namespace vg {

void ShowIcon(Image* image, const ItemIcons* icons, const std::string& name) {
    if (!image)
        return;
    std::shared_ptr<UiSprite> sprite = icons && !name.empty() ? icons->Find(name) : nullptr;
    // The colour is chosen before the move below empties the pointer; alpha 0 hides an image that
    // has no sprite.
    image->SetColor(sprite ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0));
    image->SetSprite(std::move(sprite));
}

std::string TranslateOrName(const Localization* localization, const std::string& phrase) {
    return localization ? localization->Translate(phrase) : phrase;
}

}  // namespace vg
