// Writes RGBA pictures as PNG files (screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vg {

class PngFile {
public:
    // rgba holds width * height pixels, top row first. Answers false (and logs why) when the file
    // cannot be written; a bad size throws ArgumentOutOfRangeException.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    // Reads any PNG as RGBA, top row first; false when the file is missing or not a PNG.
    static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
};

}  // namespace vg
