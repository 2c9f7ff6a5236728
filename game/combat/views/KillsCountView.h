// The player's kill counter on screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Text;

class KillsCountView final : public Behaviour {
public:
    // Scene data.
    void Setup(Text& count);

    // Rewrites the label even when nothing was added.
    void Add(int countKills);
    int Kills() const { return _kills; }

private:
    Ref<Text> _count;
    int _kills = 0;
};

}  // namespace vg
