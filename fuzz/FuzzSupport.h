// What every fuzz target shares: the input as text, a scratch file for loaders that read a path,
// and the rule that a loader may refuse bad data only with DataError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vg::fuzz {

inline std::string AsText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A file of this process's own, rewritten for each input; loaders that take a path read it.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }
    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& text) const;

private:
    std::filesystem::path _dir;
    std::filesystem::path _path;
};

// Quiets the game log for the run: a refused input is the normal case, not news.
void SilenceLog();

}  // namespace vg::fuzz
