/*
 * Asks the physics world about boxes at known places through ray, line and box casts and sphere
 * and box overlaps, and compares the answers with values worked out by hand. Casts return whether
 * they hit and fill a RaycastHit; overlaps return a count and write that many colliders into the
 * caller's buffer. Most checks run without any physics step, so queries have to see colliders as
 * they are at the moment of the call. Touching is the recurring edge case: grazing a face is no
 * hit and a shared face is no overlap, but a ray that starts on a face and points inwards hits at
 * distance 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <set>

#include "engine/core/Errors.h"
#include "tests/support/PhysicsScene.h"

namespace vg::test {
namespace {

class PhysicsQueryTest : public PhysicsScene {};

// Directions need not have unit length, and distances are still in world units: the +z case goes
// from z = 8 to the face at 5 along (0, 0, -3) and must report 3, not 1.
TEST_F(PhysicsQueryTest, RayReportsTheFaceItMeets) {
    BoxCollider* block = Block({2, 3, 4});  // spans 2..3, 3..4, 4..5
    struct Case {
        const char* face;
        Vector3 origin, direction, normal, point;
    };
    // In the last case the ray from (1, 5) reaches x = 2 and y = 4 at the same moment, so the side
    // and the top tie and the vertical normal wins.
    const Case cases[] = {
        {"top", {2.5f, 10, 4.5f}, {0, -1, 0}, {0, 1, 0}, {2.5f, 4, 4.5f}},
        {"bottom", {2.5f, -2, 4.5f}, {0, 1, 0}, {0, -1, 0}, {2.5f, 3, 4.5f}},
        {"+x", {9, 3.5f, 4.5f}, {-1, 0, 0}, {1, 0, 0}, {3, 3.5f, 4.5f}},
        {"-x", {0, 3.2f, 4.7f}, {1, 0, 0}, {-1, 0, 0}, {2, 3.2f, 4.7f}},
        {"+z", {2.5f, 3.5f, 8}, {0, 0, -3}, {0, 0, 1}, {2.5f, 3.5f, 5}},
        {"-z", {2.5f, 3.5f, 1}, {0, 0, 1}, {0, 0, -1}, {2.5f, 3.5f, 4}},
        {"top, slanted", {0.5f, 6, 4.5f}, {1, -1, 0}, {0, 1, 0}, {2.5f, 4, 4.5f}},
        {"top edge, tie goes up", {1, 5, 4.5f}, {1, -1, 0}, {0, 1, 0}, {2, 4, 4.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(c.origin, c.direction, 100, hit));
        EXPECT_EQ(hit.collider, block);
        EXPECT_EQ(hit.normal, c.normal);
        EXPECT_NEAR(Vector3::Distance(hit.point, c.point), 0, 1e-5f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-5f);
    }
}

TEST_F(PhysicsQueryTest, RayHonoursItsLengthAndFindsTheNearestOfMany) {
    for (int x = 0; x < 50; ++x)
        Block({x, 0, 0});
    RaycastHit hit;
    // The first face is exactly 5 units away, so 4.99 falls short while 5.0 still counts: the
    // length limit is inclusive.
    EXPECT_FALSE(physics.Raycast({-5, 0.5f, 0.5f}, {1, 0, 0}, 4.99f, hit));
    ASSERT_TRUE(physics.Raycast({-5, 0.5f, 0.5f}, {1, 0, 0}, 5.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "block (0, 0, 0)");
    // From the other end the nearest block is number 49, whose far side is at x = 50, 10 units
    // from the start. An infinite length is allowed.
    ASSERT_TRUE(physics.Raycast({60, 0.5f, 0.5f}, {-1, 0, 0}, Mathf::Infinity, hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "block (49, 0, 0)");
    EXPECT_NEAR(hit.distance, 10, 1e-5f);
    // Along the top of the row, grazing: nothing.
    EXPECT_FALSE(physics.Raycast({-5, 1, 0.5f}, {1, 0, 0}, 100, hit));
    // A zero direction gives no hit, even from a point inside a block.
    EXPECT_FALSE(physics.Raycast({0.5f, 0.5f, 0.5f}, Vector3::Zero(), 100, hit));
}

TEST_F(PhysicsQueryTest, RayStartingInsideABoxDoesNotHitThatBox) {
    Block({0, 0, 0});
    BoxCollider* beyond = Block({3, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0.5f, 0.5f, 0.5f}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.collider, beyond);
    // The box around the start is skipped and the ray goes on to the face at x = 3, which is 3 -
    // 0.5 = 2.5 away.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_FALSE(physics.Raycast({0.5f, 0.5f, 0.5f}, {-1, 0, 0}, 10, hit));
    // On the face, pointing in: a hit at distance 0.
    ASSERT_TRUE(physics.Raycast({3, 0.5f, 0.5f}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.collider, beyond);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.normal, Vector3::Left());
}

TEST_F(PhysicsQueryTest, LinecastStopsAtItsEnd) {
    BoxCollider* wall = Block({5, 0, 0});
    RaycastHit hit;
    // The wall's face is at x = 5, so a line ending at 4.9 stops before it and one ending at 5.1
    // crosses it.
    EXPECT_FALSE(physics.Linecast({0, 0.5f, 0.5f}, {4.9f, 0.5f, 0.5f}, hit));
    ASSERT_TRUE(physics.Linecast({0, 0.5f, 0.5f}, {5.1f, 0.5f, 0.5f}, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.point.x, 5, 1e-5f);
}

// Casts toward or from points at infinity, or along NaN directions, would walk cells for ever; each
// aims through a row of blocks that a sane cast along the same line would hit.
TEST_F(PhysicsQueryTest, CastsWithNonFiniteEndsOrDirectionsAnswerNoHitAtOnce) {
    // The row fills x and y from 0 to 1 and z from -4 to 4, in the path of the casts below.
    for (int z = -4; z < 4; ++z)
        Block({0, 0, z});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();
    enum Kind { Line, Ray, Box };
    // One record for all three kinds of cast: a line reads only its two ends, a ray adds the
    // distance, and only a box cast uses the half size.
    struct Cast {
        const char* name;
        Kind kind;
        Vector3 from;  // start, or centre of the box
        Vector3 to;    // end of the line, or direction
        float distance = 100;
        Vector3 half = {0.2f, 0.2f, 0.2f};
    };
    // Checking the ends alone is not enough: in the case from -big to big both are finite, but
    // their difference overflows to infinity.
    const Cast cases[] = {
        {"line to +infinity", Line, {0.5f, 0.5f, -9}, {0.5f, 0.5f, inf}},
        {"line to -infinity", Line, {0.5f, 0.5f, 9}, {0.5f, -inf, -inf}},
        {"line from infinity", Line, {inf, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {"line to NaN", Line, {0.5f, 0.5f, -9}, {nan, 0.5f, 0.5f}},
        {"line between finite ends a float apart", Line, {0.5f, 0.5f, -big}, {0.5f, 0.5f, big}},
        {"ray from infinity", Ray, {0.5f, 0.5f, -inf}, {0, 0, 1}},
        {"ray from NaN", Ray, {nan, nan, nan}, {0, 0, 1}},
        {"ray along an infinite direction", Ray, {0.5f, 0.5f, -9}, {0, 0, inf}},
        {"ray along a NaN direction", Ray, {0.5f, 0.5f, -9}, {0, nan, 1}},
        {"ray of NaN length", Ray, {0.5f, 0.5f, -9}, {0, 0, 1}, nan},
        {"ray of length -infinity", Ray, {0.5f, 0.5f, -9}, {0, 0, 1}, -inf},
        {"box cast from infinity", Box, {0.5f, inf, 0.5f}, {0, -1, 0}},
        {"box cast of infinite size", Box, {0.5f, 5, 0.5f}, {0, -1, 0}, 100, {inf, 0.2f, 0.2f}},
        {"box cast along a NaN direction", Box, {0.5f, 5, 0.5f}, {nan, -1, 0}},
        {"box cast of NaN length", Box, {0.5f, 5, 0.5f}, {0, -1, 0}, nan},
    };
    // Shared by the failing and the sane table, so both go through the same calls. Box is the
    // default branch so that every path returns a value.
    auto run = [&](const Cast& c, RaycastHit& hit) {
        switch (c.kind) {
            case Line:
                return physics.Linecast(c.from, c.to, hit);
            case Ray:
                return physics.Raycast(c.from, c.to, c.distance, hit);
            default:
                return physics.BoxCast(c.from, c.half, c.to, c.distance, hit);
        }
    };
    for (const Cast& c : cases) {
        RaycastHit hit;
        EXPECT_FALSE(run(c, hit)) << c.name;
        // A miss must also leave the fresh hit without a collider, so a caller that reads it
        // anyway finds null.
        EXPECT_EQ(hit.collider, nullptr) << c.name;
    }
    // The same lines with finite ends, and casts without a length limit, do hit.
    const Cast sane[] = {
        {"line", Line, {0.5f, 0.5f, -9}, {0.5f, 0.5f, 9}},
        {"ray of infinite length", Ray, {0.5f, 0.5f, -9}, {0, 0, 1}, inf},
        {"box cast of infinite length", Box, {0.5f, 5, 0.5f}, {0, -1, 0}, inf},
    };
    // Guards against rejecting too much: an infinite length just means no limit, and only the
    // start, end, direction and size have to be finite.
    for (const Cast& c : sane) {
        RaycastHit hit;
        EXPECT_TRUE(run(c, hit)) << c.name;
    }
}

TEST_F(PhysicsQueryTest, BoxCastMeetsTheNearestFaceAndIgnoresWhatItStartsIn) {
    Floor(-3, 3, -3, 3);
    BoxCollider* pillar = Block({2, 1, 0});
    RaycastHit hit;
    // Sliding along the floor: no hit with the floor it rests on, stops at the pillar.
    ASSERT_TRUE(physics.BoxCast({-2, 1.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, 20, hit));
    EXPECT_EQ(hit.collider, pillar);
    // The box's leading side starts at -2 + 0.5 = -1.5, so it travels 3.5 before it meets the
    // pillar at x = 2. Distance is how far the box moves, not how far its centre is from the face.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3::Left());
    EXPECT_NEAR(hit.point.x, 2, 1e-5f);
    // Down onto the floor from above.
    ASSERT_TRUE(physics.BoxCast({-1.5f, 8, -1.5f}, {0.25f, 0.25f, 0.25f}, {0, -1, 0}, 20, hit));
    EXPECT_NEAR(hit.distance, 8 - 0.25f - 1, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3::Up());
    // Started inside the pillar, heading up: nothing above it.
    EXPECT_FALSE(physics.BoxCast({2.5f, 1.5f, 0.5f}, {0.2f, 0.2f, 0.2f}, {0, 1, 0}, 20, hit));
    // A long diagonal sweep from far away still finds the floor corner.
    ASSERT_TRUE(physics.BoxCast({-40, 41, -40}, {0.5f, 0.5f, 0.5f}, {1, -1, 1}, 200, hit));
    // The box's underside goes from 40.5 down to 1, so it moves 39.5 on each axis and its centre
    // ends at (-0.5, 1.5, -0.5), above the floor. That is about 68 units of travel, within the 200
    // allowed.
    EXPECT_EQ(hit.normal, Vector3::Up());
}

TEST_F(PhysicsQueryTest, OverlapSphereHonoursItsBufferSize) {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                Block({x, y, z});
    std::array<Collider*, 40> buffer{};
    struct Case {
        float radius;
        size_t size;
        int expected;
    };
    // From the middle of the centre block a face neighbour is 0.5 away, an edge neighbour 0.71 and
    // a corner one 0.87. A radius of 0.8 therefore finds 1 + 6 + 12 = 19, and 2.0 finds all 27 if
    // the buffer has room.
    const Case cases[] = {
        {0.4f, 40, 1},   // only the middle block
        {0.6f, 40, 7},   // and the six face neighbours
        {0.8f, 40, 19},  // and the twelve edge neighbours (sqrt(0.5) away)
        {2.0f, 40, 27}, {2.0f, 5, 5}, {2.0f, 1, 1}, {2.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " buffer " << c.size);
        // Cleared for each case, since colliders left from the previous one would spoil the checks
        // for null below.
        buffer.fill(nullptr);
        int n = physics.OverlapSphere({0.5f, 0.5f, 0.5f}, c.radius, std::span(buffer.data(), c.size));
        EXPECT_EQ(n, c.expected);
        // The set shows that no collider is reported twice and, with the next check, that no
        // counted slot is empty.
        std::set<Collider*> distinct(buffer.begin(), buffer.begin() + n);
        EXPECT_EQ(distinct.size(), static_cast<size_t>(n));
        EXPECT_EQ(distinct.count(nullptr), 0u);
        // The array is larger than the span handed over, so a write beyond the count or beyond the
        // span's size shows up here.
        for (size_t i = static_cast<size_t>(n); i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], nullptr);
    }
}

TEST_F(PhysicsQueryTest, OverlapBoxNeedsSharedVolume) {
    BoxCollider* block = Block({0, 0, 0});
    Block({1, 0, 0});
    std::array<Collider*, 8> buffer{};
    // A cell-sized box on a block touches its neighbours but holds only the block itself.
    ASSERT_EQ(physics.OverlapBox({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, buffer), 1);
    EXPECT_EQ(buffer[0], block);
    // This box spans y = 1..2 and only shares the face at y = 1 with the block below, which is not
    // shared volume.
    EXPECT_EQ(physics.OverlapBox({0.5f, 1.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, buffer), 0);
    // Centred on the seam, the box spans x = 0.9..1.1 and reaches into both blocks.
    EXPECT_EQ(physics.OverlapBox({1, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}, buffer), 2);
}

TEST_F(PhysicsQueryTest, MasksAndTheTriggerChoiceFilterEveryQuery) {
    // Along +x from the origin: a trigger, a character box, then a block.
    BoxCollider* trigger = Box("trigger", {2.5f, 0.5f, 0.5f}, {1, 1, 1}, true, GameLayers::Triggers);
    BoxCollider* character = Box("character", {4.5f, 0.5f, 0.5f}, {1, 1, 1}, false, GameLayers::Characters);
    BoxCollider* block = Block({6, 0, 0});
    using Query = std::function<Collider*(LayerMask, QueryTriggers)>;
    // Used by both overlap queries in turn; nearestOfOverlap reads it right after the call and
    // looks only at the first n entries, as the rest may be left from an earlier query.
    std::array<Collider*, 8> buffer{};
    auto nearestOfOverlap = [&](int n) -> Collider* {
        // Overlaps have no order: answer the one nearest the origin.
        Collider* best = nullptr;
        for (int i = 0; i < n; ++i)
            if (!best ||
                buffer[static_cast<size_t>(i)]->transform().Position().x < best->transform().Position().x)
                best = buffer[static_cast<size_t>(i)];
        return best;
    };
    // Wraps five queries in one signature that answers the nearest collider or null, so a single
    // table of expectations fits them all. The two overlap shapes are centred on the character and
    // wide enough to reach the trigger and the block as well.
    const std::pair<const char*, Query> queries[] = {
        {"Raycast",
         [&](LayerMask m, QueryTriggers t) -> Collider* {
             RaycastHit h;
             return physics.Raycast({0, 0.5f, 0.5f}, {1, 0, 0}, 20, h, m, t) ? h.collider : nullptr;
         }},
        {"Linecast",
         [&](LayerMask m, QueryTriggers t) -> Collider* {
             RaycastHit h;
             return physics.Linecast({0, 0.5f, 0.5f}, {20, 0.5f, 0.5f}, h, m, t) ? h.collider : nullptr;
         }},
        {"BoxCast",
         [&](LayerMask m, QueryTriggers t) -> Collider* {
             RaycastHit h;
             return physics.BoxCast({0, 0.5f, 0.5f}, {0.2f, 0.2f, 0.2f}, {1, 0, 0}, 20, h, m, t) ? h.collider
                                                                                                 : nullptr;
         }},
        {"OverlapSphere",
         [&](LayerMask m, QueryTriggers t) {
             return nearestOfOverlap(physics.OverlapSphere({4.5f, 0.5f, 0.5f}, 2.6f, buffer, m, t));
         }},
        {"OverlapBox",
         [&](LayerMask m, QueryTriggers t) {
             return nearestOfOverlap(
                 physics.OverlapBox({4.5f, 0.5f, 0.5f}, {2.2f, 0.2f, 0.2f}, buffer, m, t));
         }},
    };
    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        Collider* expected;
    };
    // A collider must pass both filters. With everything in the mask, ignoring triggers uncovers
    // the character behind the trigger; a mask of only the trigger layer still finds nothing while
    // triggers are ignored.
    const Case cases[] = {
        {LayerMask::Everything(), QueryTriggers::Ignore, character},
        {LayerMask::Everything(), QueryTriggers::Collide, trigger},
        {LayerMask::Of(GameLayers::Blocks), QueryTriggers::Collide, block},
        {LayerMask::Of(GameLayers::Blocks) | LayerMask::Of(GameLayers::Characters), QueryTriggers::Collide,
         character},
        {~LayerMask::Of(GameLayers::Characters), QueryTriggers::Ignore, block},
        {LayerMask::Of(GameLayers::Triggers), QueryTriggers::Ignore, nullptr},
        {LayerMask::Nothing(), QueryTriggers::Collide, nullptr},
    };
    for (const auto& [name, query] : queries)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " mask " << c.mask.value);
            EXPECT_EQ(query(c.mask, c.triggers), c.expected);
        }
}

// No step runs between a change and the next query, so moves, resizes and scaling must reach the
// query by themselves. The old place is asked as well, because a stale entry there would be a
// false hit.
TEST_F(PhysicsQueryTest, MovedStaticColliderIsFoundWhereItIsNow) {
    GameObject* holder = scene.CreateGameObject("holder");
    GameObject* crate = scene.CreateGameObject("crate", &holder->transform());
    auto* box = crate->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    crate->transform().SetPosition({5, 0, 0});
    EXPECT_FALSE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    ASSERT_TRUE(physics.Raycast({5, 10, 0}, {0, -1, 0}, 20, hit));
    // Moving the parent moves the collider; so does a new size.
    holder->transform().SetPosition({0, 0, 40});
    EXPECT_FALSE(physics.Raycast({5, 10, 0}, {0, -1, 0}, 20, hit));
    ASSERT_TRUE(physics.Raycast({5, 10, 40}, {0, -1, 0}, 20, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
    box->SetSize({1, 4, 1});
    ASSERT_TRUE(physics.Raycast({5, 10, 40}, {0, -1, 0}, 20, hit));
    EXPECT_NEAR(hit.point.y, 2, 1e-5f);
    // Scaled up far enough to leave the cell index for the list of large boxes.
    holder->transform().SetLocalScale({100, 1, 100});  // the crate now spans 450..550 on x
    // The scale multiplies offset and size alike: the centre goes from 5 to 500 and the half width
    // from 0.5 to 50. The y scale is 1, so the top stays at 2.
    ASSERT_TRUE(physics.Raycast({460, 10, 40}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, 2, 1e-5f);
    EXPECT_FALSE(physics.Raycast({5, 10, 40}, {0, -1, 0}, 20, hit));
}

TEST_F(PhysicsQueryTest, InactiveAndDisabledCollidersTakeNoPart) {
    BoxCollider* block = Block({0, 0, 0});
    RaycastHit hit;
    std::array<Collider*, 4> buffer{};
    // Asks by ray and by overlap and demands that both agree, so a collider cannot vanish from one
    // kind of query and linger in the other.
    auto found = [&] {
        bool ray = physics.Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, 10, hit);
        int overlaps = physics.OverlapSphere({0.5f, 0.5f, 0.5f}, 1, buffer);
        EXPECT_EQ(ray, overlaps == 1);
        return ray;
    };
    EXPECT_TRUE(found());
    block->gameObject().SetActive(false);
    EXPECT_FALSE(found());
    block->gameObject().SetActive(true);
    EXPECT_TRUE(found());
    block->SetEnabled(false);
    EXPECT_FALSE(found());
    block->SetEnabled(true);
    EXPECT_TRUE(found());
    scene.Destroy(&block->gameObject());
    // Destruction gets one step to take effect before it is checked, unlike SetActive and
    // SetEnabled, which must count at once.
    Steps(1);
    EXPECT_FALSE(found());
    // The collider has to leave the world's count, not just be passed over by queries.
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

TEST_F(PhysicsQueryTest, LayerNamesAndMasks) {
    PhysicsLayers& layers = physics.Layers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    layers.SetLayerName(GameLayers::Blocks, "Ground");
    layers.SetLayerName(GameLayers::PickUp, "PickUp");
    EXPECT_EQ(layers.NameToLayer("Ground"), 8);
    EXPECT_EQ(layers.LayerToName(11), "PickUp");
    EXPECT_EQ(layers.NameToLayer("Water"), -1);
    // GetMask leaves out a name it does not know instead of failing, although NameToLayer answers
    // -1 for the same name.
    EXPECT_EQ(layers.GetMask({"Ground", "PickUp", "Water"}), LayerMask::Of(8) | LayerMask::Of(11));
    // Layer numbers outside the range throw, at the upper end for names and at the lower end for
    // collision pairs.
    EXPECT_THROW(layers.SetLayerName(32, "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(physics.SetLayerCollision(-1, 0, false), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace vg::test
