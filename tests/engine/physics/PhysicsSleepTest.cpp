// Bodies at rest sleep, and whatever could move them wakes them: each case runs the same world
// twice, once with sleep and once without, and the two must agree bit for bit at every step.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/PhysicsScene.h"

namespace vg::test {
namespace {

// A physics scene of its own, so that one test can run two side by side.
class World : public PhysicsScene {
public:
    explicit World(bool sleep) { physics.SetSleepEnabled(sleep); }
    void TestBody() override {}

    // Every body's position and velocity, bit for bit, and the journal so far.
    std::string State() {
        std::string out;
        for (Rigidbody* b : scene.FindObjectsOfType<Rigidbody>()) {
            Vector3 p = b->Position(), v = b->Velocity();
            float values[6] = {p.x, p.y, p.z, v.x, v.y, v.z};
            out += b->gameObject().Name();
            out.append(reinterpret_cast<const char*>(values), sizeof values);
        }
        for (const std::string& line : journal)
            out += line + ";";
        return out;
    }
    GameObject* Find(const std::string& name) { return scene.Find(name); }
};

// Two unit blocks of floor, a small item resting on the first, a crate resting on the second.
void Build(World& w) {
    w.Floor(0, 1, 0, 0);
    Rigidbody* item = w.Body("item", {0.5f, 1.5f, 0.5f}, {0.25f, 0.25f, 0.25f}, GameLayers::DroppedItems);
    item->gameObject().AddComponent<Journal>(w.journal, "item");
    Rigidbody* crate = w.Body("crate", {1.5f, 1.5f, 0.5f}, {1, 1, 1});
    crate->gameObject().AddComponent<Journal>(w.journal, "crate");
}

Rigidbody* BodyOf(World& w, const char* name) {
    return w.Find(name)->GetComponent<Rigidbody>();
}

TEST(PhysicsSleepTest, ARestingBodyWakesAtEveryChangeItCouldFeelAndThenMovesAsIfNeverAsleep) {
    struct Case {
        const char* what;
        std::function<void(World&)> disturb;
        bool itemMoves;
    };
    const Case cases[] = {
        {"block under it removed", [](World& w) { w.Find("block (0, 0, 0)")->SetActive(false); }, true},
        {"block under it destroyed", [](World& w) { w.scene.DestroyImmediate(w.Find("block (0, 0, 0)")); },
         true},
        {"another body lands on it",
         [](World& w) {
             w.Body("falling", {0.5f, 4, 0.5f}, {0.25f, 0.25f, 0.25f});
         },
         false},
        {"a trigger appears around it",
         [](World& w) {
             w.Box("area", {0.5f, 1.5f, 0.5f}, {2, 2, 2}, true)
                 ->gameObject()
                 .AddComponent<Journal>(w.journal, "area");
         },
         false},
        {"a solid box appears inside it",
         [](World& w) {
             w.Box("wall", {0.55f, 1.2f, 0.5f}, {1, 0.3f, 1});
         },
         true},
        {"code moves it up",
         [](World& w) {
             BodyOf(w, "item")->MovePosition({0.5f, 3, 0.5f});
         },
         true},
        {"code lowers the block under it",
         [](World& w) {
             w.Find("block (0, 0, 0)")->transform().SetPosition({0.5f, 0.2f, 0.5f});
         },
         true},
        {"velocity set",
         [](World& w) {
             BodyOf(w, "item")->SetVelocity({3, 2, -1});
         },
         true},
        {"impulse",
         [](World& w) {
             BodyOf(w, "item")->AddForce({0, 5, 0}, ForceMode::Impulse);
         },
         true},
        {"spin set",
         [](World& w) {
             BodyOf(w, "item")->SetFreezeRotation(false);
             BodyOf(w, "item")->SetAngularVelocity({0, 3, 0});
         },
         false},
        {"gravity off, drifting up",
         [](World& w) {
             BodyOf(w, "item")->SetUseGravity(false);
             BodyOf(w, "item")->SetVelocity({0, 1, 0});
         },
         true},
        {"its collider grows into the floor",
         [](World& w) {
             BodyOf(w, "item")->GetComponent<BoxCollider>()->SetSize({0.25f, 0.6f, 0.25f});
         },
         true},
        {"its layer stops meeting the blocks",
         [](World& w) { w.physics.SetLayerCollision(GameLayers::DroppedItems, GameLayers::Blocks, false); },
         true},
        {"the crate's block goes, not the item's",
         [](World& w) { w.Find("block (1, 0, 0)")->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World asleep(true), awake(false);
        Build(asleep);
        Build(awake);
        for (int i = 0; i < 60; ++i) {
            asleep.Steps(1);
            awake.Steps(1);
            ASSERT_EQ(asleep.State(), awake.State()) << "settling, step " << i;
        }
        ASSERT_TRUE(BodyOf(asleep, "item")->IsSleeping());
        ASSERT_TRUE(BodyOf(asleep, "crate")->IsSleeping());
        EXPECT_FALSE(BodyOf(awake, "item")->IsSleeping());
        const Vector3 rest = BodyOf(asleep, "item")->Position();
        c.disturb(asleep);
        c.disturb(awake);
        bool moved = false;
        for (int i = 0; i < 120; ++i) {
            asleep.Steps(1);
            awake.Steps(1);
            ASSERT_EQ(asleep.State(), awake.State()) << "after the change, step " << i;
            moved = moved || !(BodyOf(asleep, "item")->Position() == rest);
        }
        EXPECT_EQ(moved, c.itemMoves);
    }
}

TEST(PhysicsSleepTest, APileOfItemsSleepsKeepingItsContactsAndTriggerStays) {
    World asleep(true), awake(false);
    std::vector<Rigidbody*> items;
    for (World* w : {&asleep, &awake}) {
        w->Floor(0, 2, 0, 2);
        w->Box("area", {1.5f, 1.5f, 1.5f}, {3, 1, 3}, true)
            ->gameObject()
            .AddComponent<Journal>(w->journal, "area");
        // More than a cell's crowd: they fall through one another onto the floor.
        for (int i = 0; i < 40; ++i) {
            Rigidbody* item = w->Body(Format("item {0}", i), {1.1f + (i % 8) * 0.1f, 1.2f + i * 0.01f, 1.5f},
                                      {0.25f, 0.25f, 0.25f}, GameLayers::DroppedItems);
            item->gameObject().AddComponent<Journal>(w->journal, Format("item {0}", i));
            if (w == &asleep)
                items.push_back(item);
        }
    }
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) {
            asleep.Steps(1);
            awake.Steps(1);
            ASSERT_EQ(asleep.State(), awake.State()) << "step " << i;
        }
    };
    steps(60);
    ASSERT_EQ(asleep.physics.SleepingCount(), items.size());
    const size_t heard = asleep.journal.size();
    steps(10);
    // Asleep, each item still stays in the area, both sides hearing it, and lands only once.
    EXPECT_EQ(asleep.journal.size(), heard + 10 * 2 * items.size());
    EXPECT_EQ(asleep.journal.back(), "item 39.TriggerStay(area)");
    // Taking one item out of the pile wakes the others at once; finding nothing changed, they
    // sleep again after one step.
    for (World* w : {&asleep, &awake})
        w->scene.DestroyImmediate(w->Find("item 5"));
    EXPECT_EQ(asleep.physics.SleepingCount(), 0u);
    steps(1);
    EXPECT_EQ(asleep.physics.SleepingCount(), items.size() - 1);
    // Code lifting one wakes it alone; the pile hears it leave and fall back.
    for (World* w : {&asleep, &awake})
        w->Find("item 7")->GetComponent<Rigidbody>()->MovePosition({1.5f, 3, 1.5f});
    steps(60);
    EXPECT_EQ(asleep.physics.SleepingCount(), items.size() - 1);
}

}  // namespace
}  // namespace vg::test
