/*
 * Drops, walks, fires and sinks box bodies in a world of unit blocks and checks where they are
 * after a set number of physics steps. A test builds its blocks and bodies through the
 * PhysicsScene fixture, calls Steps, then reads position and velocity back from the Rigidbody.
 * Tests driven by a table call scene.Clear before a case, so one case's blocks cannot hold up the
 * next one's body. Expected values come from geometry: a block in cell y = 0 has its top at y = 1,
 * and step counts rely on Step being 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/PhysicsScene.h"

namespace vg::test {
namespace {

class PhysicsMovementTest : public PhysicsScene {};

// The resting height is the floor top plus half the size minus the centre offset: 1 + 0.9 - 0 =
// 1.9 for the centred box, 1 + 0.9 - 0.9 = 1.0 with the pivot at the feet.
TEST_F(PhysicsMovementTest, DroppedBodyComesToRestOnTheFloorAndStays) {
    struct Case {
        const char* what;
        Vector3 size, center, start;
        float restY;  // of the transform
    };
    const Case cases[] = {
        {"centred box", {0.6f, 1.8f, 0.6f}, {}, {2.5f, 6, 2.5f}, 1.9f},
        {"feet at the pivot", {0.6f, 1.8f, 0.6f}, {0, 0.9f, 0}, {2.3f, 4, 2.7f}, 1.0f},
        {"dropped item on a seam", {0.25f, 0.25f, 0.25f}, {}, {2.0f, 3, 3.0f}, 1.125f},
        {"from high up, falling fast", {1, 1, 1}, {}, {1.5f, 60, 1.5f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        Floor(0, 4, 0, 4);
        Rigidbody* body = Body("body", c.start, c.size);
        body->GetComponent<BoxCollider>()->SetCenter(c.center);
        // 250 steps are 5 s; the longest drop, 58.5 units from y = 60, takes about 3.5 s.
        Steps(250);
        Vector3 rest = body->Position();
        EXPECT_NEAR(rest.y, c.restY, 1e-4f);
        EXPECT_EQ(rest.x, c.start.x);
        EXPECT_EQ(rest.z, c.start.z);
        // Compared exactly, because a body that sinks a little and is pushed back in turn would
        // pass a tolerance without being at rest.
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            ASSERT_EQ(body->Position(), rest) << "step " << i;
            ASSERT_EQ(body->Velocity().y, 0.0f);
        }
    }
}

TEST_F(PhysicsMovementTest, WalkingAcrossUnitBlocksNeverStopsAtASeam) {
    struct Case {
        const char* what;
        Vector3 velocity;
        Vector3 origin;  // world offset of the whole floor
        float height;    // of the walker; odd heights leave its feet a rounding off the floor top
    };
    const Case cases[] = {
        {"+x", {4, 0, 0}, {}, 1.8f},
        {"-x", {-4, 0, 0}, {}, 1.8f},
        {"+z", {0, 0, 4}, {}, 1.8f},
        {"-z", {0, 0, -4}, {}, 1.8f},
        {"diagonal", {3, 0, 3}, {}, 1.8f},
        {"slow", {0.05f, 0, 0.05f}, {}, 1.8f},
        {"sprint far from the origin", {5, 0, -2}, {1000, 20, -1000}, 1.8f},
        {"odd height, high floor", {4, 0, 1}, {-300, 137, 45}, 1.7f},
        {"small item, deep floor", {-2, 0, 3}, {12, -77, -530}, 0.37f},
        {"odd height", {-3, 0, -3}, {7, 3, 9}, 1.234f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        Vector3Int base = Vector3Int::FloorToInt(c.origin);
        // The floor reaches from -12 to 13 around its base. The fastest walker covers 5 * 0.02 *
        // 100 = 10 units from 0.5, so it stays on it.
        for (int x = -12; x <= 12; ++x)
            for (int z = -12; z <= 12; ++z)
                Block(base + Vector3Int{x, 0, z});
        Rigidbody* body = Body("walker", c.origin + Vector3{0.5f, 3, 0.5f}, {0.6f, c.height, 0.6f});
        Steps(100);
        float groundY = body->Position().y;
        ASSERT_NEAR(groundY, c.origin.y + 1 + c.height / 2, 1e-3f);
        for (int i = 0; i < 100; ++i) {
            Vector3 before = body->Position();
            // Horizontal speed is set anew before the step, while the vertical speed is passed
            // through so that gravity and ground contact still decide it.
            body->SetVelocity({c.velocity.x, body->Velocity().y, c.velocity.z});
            Steps(1);
            Vector3 moved = body->Position() - before;
            // Checked per step rather than in total: 4 units/s is 0.08 a step, and a single catch
            // on a seam shows up with its step and place.
            ASSERT_NEAR(moved.x, c.velocity.x * Step, 1e-4f) << "step " << i << " at " << before;
            ASSERT_NEAR(moved.z, c.velocity.z * Step, 1e-4f) << "step " << i << " at " << before;
            ASSERT_EQ(body->Position().y, groundY);
        }
    }
}

// At 50 units/s a step covers 1 unit, the thickness of the wall and five times the body's size, so
// the path of a step matters and not just its end.
TEST_F(PhysicsMovementTest, FastBodyDoesNotPassAOneUnitWall) {
    // The wall is the cell at 10 on the moving axis; the body starts 9 units before it at 50 units/s.
    struct Case {
        const char* what;
        int axis;
        float sign;
    };
    const Case cases[] = {{"+x", 0, 1},  {"-x", 0, -1}, {"+z", 2, 1},
                          {"-z", 2, -1}, {"up", 1, 1},  {"down", 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        Vector3Int wall;
        // A cell is named by its lower corner: cell 10 spans 10..11 and cell -11 spans -11..-10,
        // which puts the near faces at +10 and -10.
        wall[c.axis] = c.sign > 0 ? 10 : -11;
        // A 5x5 slab across the path, one cell thick.
        for (int a = -2; a <= 2; ++a)
            for (int b = -2; b <= 2; ++b) {
                Vector3Int cell = wall;
                // The two axes across the path, found by wrapping round: 2 and 0 when the body
                // moves along axis 1.
                cell[(c.axis + 1) % 3] = a;
                cell[(c.axis + 2) % 3] = b;
                Block(cell);
            }
        Rigidbody* body = Body("bolt", {0.5f, 0.5f, 0.5f}, {0.2f, 0.2f, 0.2f});
        body->SetUseGravity(false);
        Vector3 v;
        v[c.axis] = 50 * c.sign;
        body->SetVelocity(v);
        Steps(40);
        float face = c.sign > 0 ? 10.0f : -10.0f;
        float front = body->Position()[c.axis] + c.sign * 0.1f;
        EXPECT_NEAR(front, face, 1e-4f);
        EXPECT_EQ(body->Velocity()[c.axis], 0.0f);
    }
}

TEST_F(PhysicsMovementTest, WallStopsHorizontalMovementButNotFalling) {
    for (int y = 0; y < 40; ++y)
        for (int z = -2; z <= 2; ++z)
            Block({3, y, z});
    // The body's side starts at 2.95 and 5 units/s asks for 0.1 a step, so it presses on the wall
    // at x = 3 from the first step.
    Rigidbody* body = Body("climber", {2.65f, 30, 0.5f});
    float y0 = body->Position().y;
    float vy = 0, expectedY = y0;
    for (int i = 0; i < 40; ++i) {
        body->SetVelocity({5, body->Velocity().y, 0});
        Steps(1);
        // Speed changes before position, and the physics step must use the same order; the other
        // order would end 0.16 units higher after 40 steps, far outside the tolerance.
        vy -= 9.81f * Step;
        expectedY += vy * Step;
        ASSERT_NEAR(body->Position().x, 3 - 0.3f, 1e-4f) << "step " << i;
        ASSERT_NEAR(body->Position().y, expectedY, 1e-3f) << "step " << i;
    }
    EXPECT_LT(body->Velocity().y, -7.0f);
}

// After a respawn, a checkpoint or rounding a body may start inside the world: it leaves by the
// shortest way and then rests on what it was sunk into, never falling through.
TEST_F(PhysicsMovementTest, ABodySunkIntoStaticBoxesIsPushedOutTheShortestWay) {
    // For the west face at depth 0.25 the body starts at x = 2.95 and must return to 2.7, the face
    // at 3 less the half width 0.3. Only in the ceiling case does rest differ from sunk, since the
    // freed body then drops to the floor.
    struct Direction {
        const char* what;
        Vector3 sunk;  // the body's position once `depth` is taken off along `into`
        Vector3 into;
        Vector3 rest;
    };
    // A floor two blocks thick (top at y = 1) with a wall on it at x = 3 and a ceiling at y = 4.
    const Direction directions[] = {
        {"down into the floor", {0.5f, 1.9f, 0.5f}, {0, -1, 0}, {0.5f, 1.9f, 0.5f}},
        {"down into a floor seam", {1.0f, 1.9f, -1.0f}, {0, -1, 0}, {1.0f, 1.9f, -1.0f}},
        {"into the wall's west face", {2.7f, 1.9f, 0.5f}, {1, 0, 0}, {2.7f, 1.9f, 0.5f}},
        {"into the wall's east face", {4.3f, 1.9f, 0.5f}, {-1, 0, 0}, {4.3f, 1.9f, 0.5f}},
        {"into the wall's south face", {3.5f, 1.9f, -1.3f}, {0, 0, 1}, {3.5f, 1.9f, -1.3f}},
        {"up into the ceiling", {-1.5f, 3.1f, 0.5f}, {0, 1, 0}, {-1.5f, 1.9f, 0.5f}},
    };
    // Even at 0.45 the way back is the shortest: out of the wall's west face it is 0.45, out of
    // the east face 1.15.
    const float depths[] = {0.001f, 0.01f, 0.1f, 0.25f, 0.45f};
    for (const Direction& d : directions)
        for (float depth : depths) {
            SCOPED_TRACE(Format("{0}, {1} deep", d.what, depth));
            scene.Clear();
            Floor(-3, 6, -3, 3, -1);
            Floor(-3, 6, -3, 3, 0);
            for (int y = 1; y <= 3; ++y)
                for (int z = -1; z <= 1; ++z)
                    Block({3, y, z});
            for (int x = -3; x <= -1; ++x)
                for (int z = -1; z <= 1; ++z)
                    Block({x, 4, z});
            Rigidbody* body = Body("sunk", d.sunk + d.into * depth);
            Steps(100);
            Vector3 rest = body->Position();
            EXPECT_NEAR(rest.x, d.rest.x, 1e-4f);
            EXPECT_NEAR(rest.y, d.rest.y, 1e-4f);
            EXPECT_NEAR(rest.z, d.rest.z, 1e-4f);
            Steps(20);
            EXPECT_EQ(body->Position(), rest);
        }
}

// Items piled at a generator: a few in a cell still stack, a crowd passes through itself, and every
// one of them comes to rest on the floor.
TEST_F(PhysicsMovementTest, ItemsDroppedIntoOneCellRestOnTheFloorHoweverMany) {
    struct Case {
        int count;
        bool stacked;  // the second item lands on the first
    };
    // Of two items the second ends at 1.125 + 0.25 = 1.375; in the crowd of 300 it reaches the
    // floor too, at 1.125.
    for (Case c : {Case{2, true}, Case{300, false}}) {
        SCOPED_TRACE(c.count);
        scene.Clear();
        Floor(-1, 1, -1, 1);
        std::vector<Rigidbody*> items;
        for (int i = 0; i < c.count; ++i)
            items.push_back(Body("item", {0.5f, i % 2 == 0 ? 1.5f : 1.8f, 0.5f}, {0.25f, 0.25f, 0.25f},
                                 GameLayers::DroppedItems));
        Steps(150);
        EXPECT_NEAR(items[0]->Position().y, 1.125f, 1e-4f);
        EXPECT_NEAR(items[1]->Position().y, c.stacked ? 1.375f : 1.125f, 1e-4f);
        // Only a lower bound, so an item may lie on another but may not sink into the floor.
        for (Rigidbody* item : items)
            ASSERT_GE(item->Position().y, 1.125f - 1e-4f);
    }
}

// Velocity, force and gravity leave a kinematic body where it is; MovePosition moves it at once,
// before a step runs.
TEST_F(PhysicsMovementTest, KinematicBodyStaysPutUnderGravityAndCarriesOthers) {
    Rigidbody* platform = Body("platform", {0, 5, 0}, {4, 1, 4});
    platform->SetIsKinematic(true);
    platform->SetVelocity({1, 1, 1});
    platform->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Rigidbody* rider = Body("rider", {0, 8, 0});
    Steps(100);
    EXPECT_EQ(platform->Position(), (Vector3{0, 5, 0}));
    EXPECT_NEAR(rider->Position().y, 5.5f + 0.9f, 1e-4f);
    platform->MovePosition({0, 3, 0});
    EXPECT_EQ(platform->Position(), (Vector3{0, 3, 0}));
    // The platform went down 2 units from under the rider, which must lose its support and fall
    // from 6.4 to 4.4.
    Steps(100);
    EXPECT_EQ(platform->Position(), (Vector3{0, 3, 0}));
    EXPECT_NEAR(rider->Position().y, 3.5f + 0.9f, 1e-4f);
}

TEST_F(PhysicsMovementTest, ImpulsesDivideByMassAndVelocityChangesDoNot) {
    Rigidbody* body = Body("b", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetMass(4);
    body->AddForce({8, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->Velocity(), (Vector3{2, 0, 0}));
    body->AddForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(body->Velocity(), (Vector3{2, 3, 0}));
    body->SetMass(0);  // would make impulses infinite
    // The velocity has to stay finite here although dividing by the mass of 0 would not give a
    // finite result.
    body->AddForce({1, 0, 0}, ForceMode::Impulse);
    EXPECT_TRUE(std::isfinite(body->Velocity().x));
    Steps(10);
    EXPECT_NEAR(body->Position().y, 3 * 10 * Step, 1e-4f);
}

TEST_F(PhysicsMovementTest, FrozenRotationStaysAndFreeBodiesSpin) {
    Rigidbody* frozen = Body("frozen", {0, 10, 0});
    frozen->SetUseGravity(false);
    frozen->SetAngularVelocity({0, 3, 0});
    Rigidbody* spinner = Body("spinner", {5, 10, 0});
    spinner->SetUseGravity(false);
    spinner->SetFreezeRotation(false);
    spinner->SetAngularVelocity({0, Mathf::PI, 0});  // half a turn per second
    // 25 steps are half a second, so pi radians per second give a quarter turn. A different Step
    // would need a different count.
    Steps(25);
    EXPECT_EQ(frozen->AngularVelocity(), Vector3::Zero());
    EXPECT_NEAR(frozen->transform().EulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(0, spinner->transform().EulerAngles().y)), 90, 0.1f);
    spinner->SetAngularVelocity(Vector3::Zero());
    float turned = spinner->transform().EulerAngles().y;
    Steps(5);
    EXPECT_EQ(spinner->transform().EulerAngles().y, turned);
}

// Both components write to one journal, so the order counts: the moving body is told first, then
// the block. The many steps at rest that follow must add nothing.
TEST_F(PhysicsMovementTest, CollisionEnterComesOnceToBothWithTheOtherCollider) {
    BoxCollider* block = Block({0, 0, 0});
    block->gameObject().AddComponent<Journal>(journal, "block");
    Rigidbody* body = Body("body", {0.5f, 4, 0.5f});
    auto* bodyJournal = body->gameObject().AddComponent<Journal>(journal, "body");
    Steps(200);
    EXPECT_EQ(journal, (std::vector<std::string>{"body.CollisionEnter(block (0, 0, 0))",
                                                 "block.CollisionEnter(body)"}));
    ASSERT_EQ(bodyJournal->collisions.size(), 1u);
    const Collision& hit = bodyJournal->collisions[0];
    EXPECT_EQ(hit.collider, block);
    // The normal points from the other collider towards the body that received the event.
    EXPECT_EQ(hit.normal, Vector3::Up());
    EXPECT_NEAR(hit.point.y, 1, 1e-5f);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-5f);
    // Lifted off and dropped again: a new first contact.
    body->MovePosition({0.5f, 3, 0.5f});
    Steps(100);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PhysicsMovementTest, BodiesBlockEachOtherUnlessTheirLayersDoNotCollide) {
    Floor(-3, 3, -1, 1);
    Rigidbody* standing = Body("standing", {1.5f, 1.9f, 0.5f});
    Rigidbody* walker = Body("walker", {-1.5f, 1.9f, 0.5f});
    for (int i = 0; i < 100; ++i) {
        walker->SetVelocity({2, walker->Velocity().y, 0});
        Steps(1);
    }
    // The walker asks for 4 units in all but stops two half widths short of the standing body,
    // which must not have been pushed from 1.5.
    EXPECT_NEAR(walker->Position().x, 1.5f - 0.6f, 1e-4f);
    physics.SetLayerCollision(GameLayers::Characters, GameLayers::Characters, false);
    EXPECT_FALSE(physics.LayersCollide(GameLayers::Characters, GameLayers::Characters));
    for (int i = 0; i < 20; ++i) {
        walker->SetVelocity({2, walker->Velocity().y, 0});
        Steps(1);
    }
    EXPECT_GT(walker->Position().x, 1.5f);
    physics.SetLayerCollision(GameLayers::Blocks, GameLayers::Characters, false);
    // Asked with the layers swapped, because a pair's setting holds both ways.
    EXPECT_FALSE(physics.LayersCollide(GameLayers::Characters, GameLayers::Blocks));
    Steps(50);
    EXPECT_LT(standing->Position().y, 0);  // falls through the floor it no longer meets
}

TEST_F(PhysicsMovementTest, ChildColliderMovesWithItsParentsBody) {
    Floor(-1, 1, -1, 1);
    GameObject* root = scene.CreateGameObject("character");
    root->SetLayer(GameLayers::Characters);
    root->transform().SetPosition({0.5f, 5, 0.5f});
    auto* body = root->AddComponent<Rigidbody>();
    GameObject* child = scene.CreateGameObject("hitbox", &root->transform());
    child->SetLayer(GameLayers::Characters);
    child->transform().SetLocalPosition({0, 1, 0});
    auto* box = child->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 2, 0.5f});
    EXPECT_EQ(box->AttachedRigidbody(), body);
    Steps(200);
    // The hitbox is 2 high and centred 1 above the root, so its underside is level with the root.
    EXPECT_NEAR(root->transform().Position().y, 1.0f, 1e-4f);  // hitbox 1..3, root at its feet
    // The attachment follows the body's enabled state in both directions, without a step in
    // between.
    body->SetEnabled(false);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    body->SetEnabled(true);
    EXPECT_EQ(box->AttachedRigidbody(), body);
}

}  // namespace
}  // namespace vg::test
