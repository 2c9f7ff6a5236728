// Dresses a box character from the skin catalogue: every skin's boxes hang from the figure's
// bones, and one SkinList per catalogue list goes on the figure's root.
#pragma once

#include <vector>

#include "game/content/BoxCharacter.h"

namespace vg {

class Scene;
class SkinList;
struct SkinCatalogue;

class SkinDressing {
public:
    // A figure of `height` (as built by BoxCharacter) gets the lists in catalogue order; each
    // list starts on its first skin until its Start reads the saved choice. A figure that is not
    // remembered (a bot) gets lists without saved keys: nothing is read or stored for it.
    static std::vector<SkinList*> Dress(Scene& scene, const BoxCharacterParts& figure, float height,
                                        const SkinCatalogue& catalogue, bool remembered = true);
    // The look of a figure that skins dress: bare skin, no hair.
    static BoxCharacterLook BareLook(float height = 1.8f);
    // Bots: every list draws its own random skin, never stored.
    static void ChooseRandomSkins(const std::vector<SkinList*>& skinLists);
};

}  // namespace vg
