#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>
#include <vector>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Errors.h"

namespace vg {

namespace {

TEST(ClipSynthTest, EveryClipIsShortAudibleAndStartsAndEndsSilent) {
    ClipSet clips = ClipSynth::MakeAll();
    ASSERT_EQ(clips.size(), ClipSynth::Names().size());
    for (std::string name : std::vector<std::string>{"place", "break", "hit", "swing", "shoot", "explosion",
                                                     "click", "pickup", "footstep"}) {
        ASSERT_TRUE(clips.contains(name)) << name;
        const AudioClip& clip = *clips.at(name);
        EXPECT_EQ(clip.Name(), name);
        EXPECT_GT(clip.Duration(), 0.02f) << name;
        EXPECT_LT(clip.Duration(), 2.0f) << name;
        const auto& samples = clip.Samples();
        int peak = 0;
        for (std::int16_t s : samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << name;
        // A clip that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(samples.front()), 200) << name;
        EXPECT_LT(std::abs(samples.back()), 200) << name;
    }
}

TEST(ClipSynthTest, ClipsAreDeterministicAndDistinct) {
    ClipSet first = ClipSynth::MakeAll();
    for (const std::string& name : ClipSynth::Names())
        EXPECT_EQ(ClipSynth::Make(name)->Samples(), first.at(name)->Samples()) << name;
    EXPECT_NE(first.at("place")->Samples(), first.at("footstep")->Samples());
    EXPECT_THROW(ClipSynth::Make("trumpet"), ArgumentException);
}

}  // namespace

}  // namespace vg
