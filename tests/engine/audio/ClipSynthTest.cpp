/*
 * Turns layered sound recipes into clips and checks that the result is repeatable, reaches the
 * asked loudness and depends on the noise seed. Both tests start from the same valid recipe and
 * change one field at a time, so a different result or a refusal can be traced to that field.
 */
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"

namespace vg {

namespace {

// The layer order matters to the tests below, which reach the sweep as layers[0] and the noise as
// layers[1].
ClipRecipe Thud() {
    return {0.1f,
            {ClipLayer::Sweep(120, 60, 1, 0.01f, 0.03f), ClipLayer::Noise(5, 0.2f, 0.5f, 0.01f, 0.01f)},
            0.6f};
}

TEST(ClipSynthTest, ARecipeGivesTheSameSamplesEveryTimeAtItsPeak) {
    auto first = ClipSynth::Make("thud", Thud());
    auto second = ClipSynth::Make("thud", Thud());
    EXPECT_EQ(first->Name(), "thud");
    EXPECT_EQ(first->Samples(), second->Samples());
    EXPECT_NEAR(first->Duration(), 0.1f, 1e-3f);
    int peak = 0;
    // The target is 0.6 * 32767, about 19660, and the allowance of 200 is about one percent of it.
    for (std::int16_t s : first->Samples())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Past the fade-in, the loudest sample is the asked peak.
    EXPECT_NEAR(peak, 0.6 * 32767, 200);
    ClipRecipe other = Thud();
    other.layers[1].seed = 6;
    EXPECT_NE(ClipSynth::Make("thud", other)->Samples(), first->Samples());
}

TEST(ClipSynthTest, RecipesThatCannotSoundAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(ClipRecipe&);
    };
    const Case cases[] = {
        {"seconds", [](ClipRecipe& r) { r.seconds = 0; }},
        {"seconds", [](ClipRecipe& r) { r.seconds = 11; }},
        {"seconds", [](ClipRecipe& r) { r.seconds = std::numeric_limits<float>::quiet_NaN(); }},
        {"peak", [](ClipRecipe& r) { r.peak = 1.5f; }},
        {"frequency", [](ClipRecipe& r) { r.layers[0].from = 0; }},
        {"decay", [](ClipRecipe& r) { r.layers[1].decay = 0; }},
    };
    for (const Case& c : cases) {
        // A fresh recipe for each case keeps an earlier spoiled field from causing the refusal.
        ClipRecipe recipe = Thud();
        c.spoil(recipe);
        try {
            ClipSynth::Make("bad", recipe);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

}  // namespace

}  // namespace vg
