#include "fuzz/FuzzSupport.h"

#include <unistd.h>
#include <fstream>

#include "engine/core/Log.h"

namespace vg::fuzz {

ScratchFile::ScratchFile(const std::string& name) {
    // Memory-backed when the machine has it: the settings store syncs every write to disk.
    std::error_code ec;
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    _dir = base / ("voxelgard-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
    _path = _dir / name;
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
}

void ScratchFile::Write(const std::string& text) const {
    std::ofstream out(_path, std::ios::binary | std::ios::trunc);
    out << text;
}

void SilenceLog() {
    Log::SetEcho(false);
}

}  // namespace vg::fuzz
