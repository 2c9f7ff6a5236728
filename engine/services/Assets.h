// Where the game's data files live: the build's assets folder, or $VOXELGARD_ASSETS when set.
#pragma once

#include <string>

namespace vg {

std::string AssetsDir();
// AssetsDir() joined with a relative path such as "localization/English.json".
std::string AssetPath(const std::string& relative);

}  // namespace vg
