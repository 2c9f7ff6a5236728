// A character's integer hit points: full at the start, lowered by damage with no lower bound.
#pragma once

#include "game/combat/views/IHealthView.h"

namespace vg {

class Health {
public:
    // A maximum below one would make a character that is dead from the start: refused ("maxHealth").
    explicit Health(int maxHealth);

    bool Alive() const { return _currentHealth > 0; }
    int CurrentHealth() const { return _currentHealth; }
    int MaxHealth() const { return _maxHealth; }

    // Negative damage is refused ("damage"); the result stops at the smallest int instead of wrapping.
    void TakeDamage(int damage);
    void Visualize(IHealthView& view) const { view.Render(_maxHealth, _currentHealth); }

private:
    int _maxHealth;
    int _currentHealth;
};

}  // namespace vg
