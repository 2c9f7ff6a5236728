// The meshes of the game's things, made in code from boxes: the bed and the held or thrown items.
#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshLibrary.h"

namespace vg {

class ItemMeshes {
public:
    // "bed", "pick", "sword", "crossbow", "bolt", "gun", "ingot", "gem", "bot".
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    // Throws std::invalid_argument for a name not in Names().
    static MeshData Build(const std::string& name);
    static void Register(MeshLibrary& library);
};

}  // namespace vg
