// Shows a character's hit points (a bar over a bot, the player's bar on screen).
#pragma once

namespace vg {

class IHealthView {
public:
    virtual ~IHealthView() = default;
    virtual void Render(int maxHealth, int currentHealth) = 0;
};

}  // namespace vg
