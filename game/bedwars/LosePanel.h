// The death panel of a BedWars match: the seconds left until the player comes back.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Text;

class LosePanel final : public Behaviour {
public:
    // Scene data: the label of the count.
    void Setup(Text* count);
    void Show();
    void Hide();
    bool Shown() const;
    // One decimal, not clamped: a player who cannot come back sees it run below zero.
    void Visualize(float timeToRespawn);

    static std::string Format(float timeToRespawn);

private:
    Ref<Text> _count;
};

}  // namespace vg
