// A player for the BedWars map that plays from what it sees and types what it does: keys, mouse
// motion and clicks, written down as an input script. It made docs/bedwars-match.txt; the scene
// tests replay that script without it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/IInputFeed.h"
#include "engine/input/KeyCode.h"

namespace vg {

class BedWarsTeam;
class CameraMovement;
class Input;

namespace test {

class BedWarsPlay;

class BedWarsAutopilot final : public IInputFeed {
public:
    // Times in the script count from the input clock at construction.
    explicit BedWarsAutopilot(BedWarsPlay& play);

    void Pump(Input& input) override;
    bool Done() const { return _step >= _steps.size(); }
    // The current step's name, for a test that gave up waiting.
    std::string CurrentStep() const { return Done() ? "done" : _names[_step]; }
    const std::string& Script() const { return _script; }

private:
    using Action = std::function<bool()>;
    void Add(std::string name, Action step) {
        _names.push_back(std::move(name));
        _steps.push_back(std::move(step));
    }
    void PlanMatch();

    // What the player sees.
    Vector3 Feet() const;
    float Yaw() const;
    float Speed() const;
    Vector2 ScreenOf(Vector3 world) const;
    int SlotOf(const std::string& itemId) const;

    // What the player does; each is recorded.
    void Key(KeyCode key, bool down);
    void TapKey(KeyCode key);
    void MoveMouse(Vector2 to);
    void MouseDelta(Vector2 delta);
    void Button(int button, bool down);
    void Line(const std::string& text);

    // Steps: true once done.
    bool TurnTo(float yaw, float tolerance);
    bool WalkTo(Vector3 target, float tolerance);
    bool Bridge(Vector3 to, Vector2 direction);
    bool ClickAt(Vector2 at);
    bool ClickWidget(const std::string& name);
    bool ClickTile(const std::string& itemId);
    bool Select(const std::string& itemId);
    bool BreakBed(BedWarsTeam& team);
    // waitForIt: a bot away from home is waited for, else let be; anywhere: fought where it is.
    bool Fight(BedWarsTeam& team, bool waitForIt, bool anywhere = false);
    bool Defend();
    void ReleaseAll();

    BedWarsPlay& _play;
    Input* _input = nullptr;
    CameraMovement* _camera = nullptr;
    double _origin = 0;
    std::vector<std::string> _names;
    std::vector<Action> _steps;
    size_t _step = 0;
    std::string _script;
    bool _walking = false, _turning = false, _left = false;
    std::vector<Vector3> _trail;
    bool _sweepNorth = true;
    bool _laneSet = false;
    int _clickPhase = 0;
    // Where the current step has got to, for steps of several stages.
    int _phase = 0;
    // The plan's first step away from home, where it starts again after a death.
    size_t _firstLeg = 0;
    bool _restart = false;
    bool _defending = false;
    Vector3 _lane;
    float _speed = 0;
    int _frame = 0, _lastClick = -100, _walkStart = 0;
};

}  // namespace test
}  // namespace vg
