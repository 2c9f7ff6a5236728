// The blocks' part of the item templates: how a block item's scene template is made (a Block of
// its kind and size, or a named template whose Block learns its kind), and the game's own block
// recipes "bed" and "dynamite". The items declare the names; this supplies them.
#pragma once

namespace vg {

class ItemTemplates;

void RegisterBlockTemplates(ItemTemplates& templates);

}  // namespace vg
