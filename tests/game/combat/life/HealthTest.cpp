/*
 * Runs rows of damage through a fresh health value and compares what is left, whether it still
 * counts as alive, and the unchanged maximum. Health may drop below zero but stops at the smallest
 * int. Refused arguments and the display through a view are checked separately.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Errors.h"
#include "game/combat/life/Health.h"

namespace vg {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST(HealthTest, DamageIsSubtractedAsIsAndNeverWraps) {
    struct Case {
        const char* name;
        int maxHealth;
        std::vector<int> damages;
        int expected;
        bool alive;
    };
    // The last row traces the limit: 100 - 2147483647 = -2147483547, and a second such hit would
    // pass the smallest int, so the result is held there.
    const Case cases[] = {
        {"full hit to exactly zero is dead", 100, {100}, 0, false},
        {"one short of it lives with one", 100, {99}, 1, true},
        {"damage at low health", 100, {95, 3}, 2, true},
        {"damage larger than the health left goes below zero", 10, {25}, -15, false},
        {"zero damage changes nothing", 100, {0}, 100, true},
        {"zero damage on one point left keeps it alive", 100, {99, 0}, 1, true},
        {"the largest damage kills at any health", IntMax, {IntMax}, 0, false},
        {"the largest damage twice stops at the smallest int", 100, {IntMax, IntMax, IntMax}, IntMin, false},
    };
    for (const Case& c : cases) {
        Health health(c.maxHealth);
        for (int damage : c.damages)
            health.TakeDamage(damage);
        EXPECT_EQ(health.CurrentHealth(), c.expected) << c.name;
        EXPECT_EQ(health.Alive(), c.alive) << c.name;
        EXPECT_EQ(health.MaxHealth(), c.maxHealth) << c.name;
    }
}

TEST(HealthTest, NegativeDamageAndANonPositiveMaximumAreRefused) {
    Health health(100);
    // Caught by hand because the name of the refused parameter is checked too, which EXPECT_THROW
    // cannot do.
    try {
        health.TakeDamage(-1);
        FAIL() << "negative damage accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "damage");
    }
    // The refusal comes before any change to the health.
    EXPECT_EQ(health.CurrentHealth(), 100);
    EXPECT_THROW(Health(0), ArgumentOutOfRangeException);
    EXPECT_THROW(Health(-5), ArgumentOutOfRangeException);
}

TEST(HealthTest, VisualizeShowsMaximumAndCurrent) {
    struct View : IHealthView {
        void Render(int maxHealth, int currentHealth) override { shown = {maxHealth, currentHealth}; }
        std::pair<int, int> shown{};
    } view;
    Health health(40);
    health.TakeDamage(15);
    health.Visualize(view);
    EXPECT_EQ(view.shown, std::make_pair(40, 25));
}

}  // namespace
}  // namespace vg
