/*
 * Checks that an image written as PNG has a proper header and reads back unchanged, and that bad
 * input is refused. Pixels are four bytes each, RGBA, row by row. A wrong size is a caller's
 * mistake and throws, while a path that cannot be written returns false and logs an error.
 */
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace vg {
namespace {

// Needs four bytes from the given position on. The bytes are widened before the shift, since a
// plain one becomes a signed int, which a value of 128 or more would overflow at 24 bits.
uint32_t BigEndian(const std::vector<unsigned char>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(PngFileTest, WritesAPngOfTheGivenSize) {
    auto path = std::filesystem::temp_directory_path() / "vg_png_test.png";
    std::vector<uint8_t> rgba(3 * 2 * 4, 200);
    ASSERT_TRUE(PngFile::Write(path.string(), 3, 2, rgba));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 8 signature bytes and the 25 of the IHDR chunk make 33. After the signature come 4 bytes
    // of length and 4 of type, so the width starts at 16 and the height at 20.
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
    EXPECT_EQ(BigEndian(bytes, 16), 3u);  // IHDR width, then height
    EXPECT_EQ(BigEndian(bytes, 20), 2u);
    rgba[4] = 10;  // the second pixel's red
    ASSERT_TRUE(PngFile::Write(path.string(), 3, 2, rgba));
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(PngFile::Read(path.string(), w, h, back));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, rgba);
    std::filesystem::remove(path);
}

TEST(PngFileTest, RefusesBadSizesAndReportsUnwritablePaths) {
    std::vector<uint8_t> rgba(16, 0);
    EXPECT_THROW(PngFile::Write("x.png", 0, 4, rgba), ArgumentOutOfRangeException);
    // The buffer holds 16 bytes, enough for 2 x 2 pixels, while 3 x 3 would need 36.
    EXPECT_THROW(PngFile::Write("x.png", 3, 3, rgba), ArgumentOutOfRangeException);
    Log::SetEcho(false);
    LogCapture log;
    EXPECT_FALSE(PngFile::Write("/nonexistent-dir/x.png", 2, 2, rgba));
    // The echo setting is static and would stay off for later tests in the same process.
    Log::SetEcho(true);
    EXPECT_EQ(log.CountErrors(), 1);
}

}  // namespace
}  // namespace vg
