// Draws a fixed block scene in a window on a virtual display and compares it with a stored
// picture of the same scene, so a change in how blocks are drawn cannot change how they look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

struct Difference {
    double mean = 0;      // per channel, 0..255
    double farShare = 0;  // share of pixels with a channel off by more than 48
};

Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    size_t far = 0, pixels = a.size() / 4;
    for (size_t p = 0; p < pixels; ++p) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            int diff = std::abs(int(a[p * 4 + c]) - int(b[p * 4 + c]));
            d.mean += diff;
            worst = std::max(worst, diff);
        }
        far += worst > 48;
    }
    d.mean /= static_cast<double>(pixels * 3);
    d.farShare = static_cast<double>(far) / static_cast<double>(pixels);
    return d;
}

TEST(RenderPictureTest, TheBenchTerrainLooksAsItsStoredPicture) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run";
    const fs::path reference = fs::path(__FILE__).parent_path().parent_path() / "data" / "terrain-3000.png";
    const fs::path dir = fs::temp_directory_path() / ("vg_picture_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "terrain.png";
    // Leak checking is off for the driver's allocations; see WindowRunTest.
    const std::string server = std::to_string(4200 + ::getpid() % 4000);
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + server + " " + VG_APP_BINARY +
                            " --data-dir " + dir.string() +
                            " --bench-render 3000 --window 480x270 --screenshot " + shot.string() + " > " +
                            (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    int w = 0, h = 0, rw = 0, rh = 0;
    std::vector<uint8_t> picture, stored;
    ASSERT_TRUE(PngFile::Read(shot.string(), w, h, picture));
    ASSERT_TRUE(PngFile::Read(reference.string(), rw, rh, stored)) << reference;
    fs::remove_all(dir);
    ASSERT_EQ(w, rw);
    ASSERT_EQ(h, rh);
    const Difference d = Compare(picture, stored);
    EXPECT_LT(d.mean, 1.5) << "far pixels " << d.farShare;
    EXPECT_LT(d.farShare, 0.005) << "mean " << d.mean;
    std::printf("picture differs by %.3f on average; %.4f%% of pixels far off\n", d.mean, d.farShare * 100);
}

}  // namespace
}  // namespace vg
