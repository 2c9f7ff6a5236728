// Box-limbed characters as scene objects: a head, a body, two arms and two legs made of cube
// mesh renderers, each limb under a pivot at its joint so animation can swing it.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace vg {

class Scene;
class Transform;

struct BoxCharacterLook {
    Color skin = Color::FromRgb(226, 180, 140);
    Color shirt = Color::FromRgb(60, 110, 200);
    Color trousers = Color::FromRgb(50, 52, 90);
    Color eyes = Color::FromRgb(30, 30, 40);
    // Feet to the top of the head, in world units.
    float height = 1.8f;
    // Off for a figure that skins dress: its hair comes from a skin.
    bool hair = true;
};

struct BoxCharacterParts {
    Transform* root = nullptr;  // at the feet, facing +z
    Transform* head = nullptr;  // pivot at the neck
    Transform* body = nullptr;
    Transform* leftArm = nullptr;  // pivots at the shoulders and hips
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
};

class BoxCharacter {
public:
    static BoxCharacterParts Build(Scene& scene, const std::string& name, Vector3 feet,
                                   const BoxCharacterLook& look = {}, Transform* parent = nullptr);
};

}  // namespace vg
