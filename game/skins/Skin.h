// One interchangeable look of a skin list: the scene objects of the renderers that draw it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class Skin {
public:
    Skin(std::string id, std::vector<Ref<GameObject>> renderers);

    const std::string& Id() const { return _id; }
    const std::vector<Ref<GameObject>>& Renderers() const { return _renderers; }
    // Activate or deactivate every renderer's object; a destroyed one is skipped.
    void Enable();
    void Disable();

private:
    std::string _id;
    std::vector<Ref<GameObject>> _renderers;
};

}  // namespace vg
