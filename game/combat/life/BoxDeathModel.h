// The death model of a box-limbed character: the same six boxes, each its own physics body, pushed
// apart a little so the figure falls to pieces where it died.
#pragma once

#include "engine/scene/Template.h"
#include "game/content/BoxCharacter.h"

namespace vg {

class BoxDeathModel {
public:
    BoxDeathModel() = delete;

    // The template's root stands at the feet, like the living model it replaces.
    static TemplatePtr MakeTemplate(const BoxCharacterLook& look = {});
};

}  // namespace vg
