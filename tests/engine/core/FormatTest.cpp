/*
 * Checks numbered placeholders: any order, doubled braces as literals, and an index without an
 * argument left as written.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace vg {

TEST(FormatTest, ReplacesIndexedPlaceholders) {
    EXPECT_EQ(Format("Took {0} damage", 5), "Took 5 damage");
    EXPECT_EQ(Format("{1}/{0}", 16, "x"), "x/16");
    EXPECT_EQ(Format("{{0}} {2}", 1), "{0} {2}");
}

}  // namespace vg
