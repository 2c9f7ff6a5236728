// Near-equality of vectors for tests: each component within eps.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Vector.h"

namespace vg::test {

inline void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace vg::test
