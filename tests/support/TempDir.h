// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vg::test {

// Paths built with operator/ go to WriteFile and ReadFile as plain strings, so they are good only
// while the TempDir lives.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "voxelgard-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern must be writable and afterwards
        // holds the real name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // Without owner access to the folder, remove_all could not list or delete its entries; ec
        // keeps both calls from throwing out of the destructor.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& relative) const { return (_path / relative).string(); }

private:
    std::filesystem::path _path;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // Creates or empties the file but makes no parent folders.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vg::test
