// Where the game's data files live: $VOXELGARD_ASSETS when set, else the first folder holding
// items.json next to the executable, in ../share/voxelgard/assets, ../assets or ./assets.
#pragma once

#include <string>
#include <vector>

namespace vg {

// Throws std::runtime_error naming every place it looked when no folder holds the data.
std::string AssetsDir();
// AssetsDir() joined with a relative path such as "localization/English.json".
std::string AssetPath(const std::string& relative);

// The places searched for an executable in `exeDir` run from `workingDir`, in order.
std::vector<std::string> AssetsCandidates(const std::string& exeDir, const std::string& workingDir);
// The first candidate that holds items.json; throws as AssetsDir does when none does.
std::string FindAssetsIn(const std::vector<std::string>& candidates);

}  // namespace vg
