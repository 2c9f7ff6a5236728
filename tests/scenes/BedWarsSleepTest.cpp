// Sleeping bodies change nothing in a match: the same BedWars match with the bots playing, run with
// and without sleep side by side, has every body in the same place at every second, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/BedWarsPlay.h"

namespace vg::test {
namespace {

std::string Bodies(Scene& scene) {
    std::string out;
    for (const Rigidbody* b : scene.FindObjectsOfType<Rigidbody>()) {
        Vector3 p = b->Position(), v = b->Velocity();
        float values[6] = {p.x, p.y, p.z, v.x, v.y, v.z};
        out += b->gameObject().Name();
        out.append(reinterpret_cast<const char*>(values), sizeof values);
    }
    return out;
}

TEST(BedWarsSleepTest, AMatchRunsTheSameWithAndWithoutSleep) {
    BedWarsPlay asleep, awake;
    awake.engine.Physics().SetSleepEnabled(false);
    size_t slept = 0;
    for (int second = 1; second <= 90; ++second) {
        asleep.engine.RunFrames(60, BedWarsPlay::Frame);
        awake.engine.RunFrames(60, BedWarsPlay::Frame);
        ASSERT_EQ(Bodies(asleep.GetScene()), Bodies(awake.GetScene())) << "second " << second;
        slept = std::max(slept, asleep.engine.Physics().SleepingCount());
    }
    // The generators' items pile up and sleep.
    EXPECT_GT(slept, 20u);
    EXPECT_EQ(awake.engine.Physics().SleepingCount(), 0u);
}

}  // namespace
}  // namespace vg::test
