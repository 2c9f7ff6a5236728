// Play time in the current mode scene, as a minute mark for analytics and the Sandbox's coffee break.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Timer.h"

namespace vg {

class LevelTimer final : public Behaviour {
public:
    enum class Level { BedWars = 0, Sandbox = 1, OnlyUp = 2, Obby = 3 };

    explicit LevelTimer(Level levelName = Level::Sandbox) : _levelName(levelName) {}

    bool Checked() const { return _timer.Checked(); }
    int Minutes() const { return _timer.Minutes(); }
    float Seconds() const { return _timer.Time(); }
    // "BedWars", "Sandbox", "OnlyUp" or "Obby".
    std::string LevelName() const;
    void Check() { _timer.Check(); }

    void Start() override;

private:
    Level _levelName;
    Timer _timer;
};

}  // namespace vg
