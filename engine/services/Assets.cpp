/*
 * Finds the game's data folder by testing candidate folders for a marker file. AssetsDir takes the
 * environment variable's folder as the sole candidate, or else builds a list from the executable's
 * folder and the working folder; FindAssetsIn answers the first match or throws. Nothing is
 * cached, so each AssetPath call searches again.
 */
#include "engine/services/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vg {

namespace fs = std::filesystem;

namespace {

const char* const EnvironmentVariable = "VOXELGARD_ASSETS";
const char* const MarkerFile = "items.json";

// This link exists on Linux; where it cannot be read, the empty result makes AssetsCandidates
// leave out the places relative to the executable.
std::string ExecutableDir() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

}  // namespace

std::vector<std::string> AssetsCandidates(const std::string& exeDir, const std::string& workingDir) {
    std::vector<std::string> out;
    if (!exeDir.empty()) {
        fs::path exe(exeDir);
        // Beside the binary (a portable folder), the installed layout, and a build folder inside
        // the source tree.
        out.push_back((exe / "assets").lexically_normal().string());
        // The ".." is resolved in the text alone, without the disk: "/opt/vg/bin" gives
        // "/opt/vg/share/voxelgard/assets".
        out.push_back((exe / ".." / "share" / "voxelgard" / "assets").lexically_normal().string());
        out.push_back((exe / ".." / "assets").lexically_normal().string());
    }
    if (!workingDir.empty())
        out.push_back((fs::path(workingDir) / "assets").lexically_normal().string());
    return out;
}

std::string FindAssetsIn(const std::vector<std::string>& candidates) {
    std::string looked;
    for (const std::string& dir : candidates) {
        // With an error code, a folder that cannot be examined counts as no match instead of
        // throwing.
        std::error_code error;
        if (fs::is_regular_file(fs::path(dir) / MarkerFile, error))
            return dir;
        looked += "\n  " + dir;
    }
    throw std::runtime_error(std::string("the game data (a folder holding ") + MarkerFile +
                             ") was not found; looked in:" + (looked.empty() ? "\n  (nowhere)" : looked) +
                             "\nset " + EnvironmentVariable + " to the assets folder");
}

std::string AssetsDir() {
    const char* overridden = std::getenv(EnvironmentVariable);
    // A folder named by hand must hold the data too: a mistyped one fails here, naming it.
    if (overridden && *overridden)
        return FindAssetsIn({overridden});
    std::error_code error;
    fs::path working = fs::current_path(error);
    return FindAssetsIn(AssetsCandidates(ExecutableDir(), error ? std::string() : working.string()));
}

std::string AssetPath(const std::string& relative) {
    return (fs::path(AssetsDir()) / relative).string();
}

}  // namespace vg
