/*
 * Keeps hit points as an int and subtracts damage in 64 bits, so the subtraction itself cannot
 * overflow.
 */
#include "game/combat/life/Health.h"

#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"

namespace vg {

Health::Health(int maxHealth) : _maxHealth(maxHealth), _currentHealth(maxHealth) {
    if (maxHealth < 1)
        throw ArgumentOutOfRangeException("maxHealth");
}

void Health::TakeDamage(int damage) {
    if (damage < 0)
        throw ArgumentOutOfRangeException("damage");
    // With 100 left, a hit of 2147483647 gives -2147483547, which fits; a second such hit would
    // pass the smallest int and is clamped.
    const int64_t left = static_cast<int64_t>(_currentHealth) - damage;
    constexpr int64_t lowest = std::numeric_limits<int>::min();
    _currentHealth = static_cast<int>(left < lowest ? lowest : left);
}

}  // namespace vg
