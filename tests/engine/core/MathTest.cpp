/*
 * Pins down the number and axis conventions the engine's maths follows: how halves round, what
 * happens to floats that do not fit an int, which way positive angles turn, the order in which a
 * transform applies its parts, and which ends of a random range can come up. Rotated and
 * transformed vectors are compared with a tolerance because sines and cosines leave small float
 * errors, while conversions to int are compared exactly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/Near.h"

#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace vg {
namespace {

void ExpectClose(Vector3 a, Vector3 b, float eps = 1e-4f) {
    vg::test::ExpectNear(a, b, eps);
}

TEST(MathfTest, RoundToIntSendsHalvesToTheEvenNeighbour) {
    // 2.5 goes down to 2 while 3.5 goes up to 4; rounding halves away from zero would give 3 for
    // the first.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                                           {1.5f, 2}, {2.4f, 2}, {2.6f, 3},   {-0.2f, 0},  {-0.7f, -1}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    // Flooring goes towards negative infinity, so -0.2 gives -1 where a plain cast would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt({2.7f, -0.2f, -1.0f}), Vector3Int(2, -1, -1));
}

TEST(MathfTest, ConversionsToIntAreDefinedForEveryFloat) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = Mathf::Infinity;
    struct Case {
        float value;
        int floor, ceil, round;
    };
    // Casting NaN or a value beyond int's range is undefined in C++, so NaN must give 0 and the
    // rest the nearest limit. 2147483648 is one past the largest int; 2147483520 is the largest
    // float below it and must pass unchanged.
    const Case cases[] = {
        {nan, 0, 0, 0},
        {-nan, 0, 0, 0},
        {inf, Max, Max, Max},
        {-inf, Min, Min, Min},
        {1e30f, Max, Max, Max},
        {-1e30f, Min, Min, Min},
        {2147483648.0f, Max, Max, Max},
        {-2147483648.0f, Min, Min, Min},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
        {-0.5f, -1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    }
}

TEST(MathfTest, ClampMoveTowardsAndApproximately) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);  // never overshoots
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(QuaternionTest, YawTurnsForwardToRightInLeftHandedAxes) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    ExpectClose(yaw * Vector3::Forward(), Vector3::Right());
    // A yaw of 90 degrees maps (x, y, z) to (z, y, -x), so (2, 1, 1) becomes (1, 1, -2).
    ExpectClose(yaw * Vector3(2, 1, 1), Vector3(1, 1, -2));
    ExpectClose(Quaternion::Euler(0, 180, 0) * Vector3(2, 1, 1), Vector3(-2, 1, -1));
    // Positive pitch looks down.
    ExpectClose(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
}

TEST(QuaternionTest, EulerAnglesRoundTripInTheEngineOrder) {
    const Vector3 cases[] = {{10, 20, 30}, {45, 300, 0}, {0, 0, 170}, {330, 90, 10}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Different angle triples can describe one rotation, so the rotations are compared and not
        // the numbers.
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e;
    }
    ExpectClose(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(QuaternionTest, LookRotationAndAngles) {
    Quaternion q = Quaternion::LookRotation({1, 0, 0});
    ExpectClose(q * Vector3::Forward(), {1, 0, 0});
    ExpectClose(q * Vector3::Up(), {0, 1, 0});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::AngleAxis(-30, Vector3::Up()).AngleAbout(Vector3::Up()), -30.0f, 1e-3f);
    Quaternion half = Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.EulerAngles().y, 45.0f, 0.5f);
    // A zero direction has no heading; the result must leave forward unchanged instead of yielding
    // NaN.
    ExpectClose(Quaternion::LookRotation({0, 0, 0}) * Vector3::Forward(), Vector3::Forward());
}

TEST(Matrix4x4Test, TrsMapsPointsAndInvertsBack) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to
    // (2, 0, 0) and lands on (3, 2, 3).
    ExpectClose(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectClose(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, -5, 6})), {4, -5, 6}, 1e-3f);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        differs |= x != c.Range(0, 10);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        float f = a.Range(-1.0f, 1.0f);
        // The value is dropped, but the draw keeps b in step with a; without it the next integers
        // would come from different points in the sequence.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // The upper end of an int range is exclusive, so 5 to 5 is empty, and it must give back 5.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace vg
