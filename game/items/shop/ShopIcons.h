// Putting an item's icon on an interface image: shown when the icon is known, hidden otherwise.
#pragma once

#include <string>

namespace vg {

class Image;
class ItemIcons;
class Localization;

void ShowIcon(Image* image, const ItemIcons* icons, const std::string& name);
// The phrase in the current language, or the phrase itself without a localization.
std::string TranslateOrName(const Localization* localization, const std::string& phrase);

}  // namespace vg
