#include "engine/services/Assets.h"

#include <cstdlib>
#include <filesystem>

namespace vg {

std::string AssetsDir() {
    const char* overridden = std::getenv("VOXELGARD_ASSETS");
    if (overridden && *overridden)
        return overridden;
    return VG_ASSETS_DIR;
}

std::string AssetPath(const std::string& relative) {
    return (std::filesystem::path(AssetsDir()) / relative).string();
}

}  // namespace vg
