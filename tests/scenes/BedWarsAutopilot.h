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
class CombatCharacter;
class Input;

namespace test {

class BedWarsPlay;

class BedWarsAutopilot final : public IInputFeed {
public:
    // Times in the script count from the engine's start, so that the game plays it as the tests do.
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
    // The team's bot beaten for good: fought where it can be walked to, waited for elsewhere.
    bool Fight(BedWarsTeam& team);
    // A bot close by is fought first, whatever the plan is at.
    bool Defend();
    void Strike(const CombatCharacter& bot);
    CombatCharacter* ClosestFoe(float within) const;
    Vector3 FeetOf(const CombatCharacter& character) const;
    // Blocks under the whole straight walk between the two points.
    bool GroundBetween(Vector3 from, Vector3 to) const;

    // One bridge: walk to its head, then bridge (or walk what is built) along the lane to `to`.
    struct Leg {
        Vector3 head, to;
        Vector2 direction;
    };
    // From the island the player stands on to a bot team's island.
    std::vector<Leg> RouteTo(int team) const;
    void ReleaseAll();

    BedWarsPlay& _play;
    Input* _input = nullptr;
    CameraMovement* _camera = nullptr;
    double _origin = 0;
    std::vector<std::string> _names;
    std::vector<Action> _steps;
    size_t _step = 0;
    std::string _script;
    bool _walking = false, _turning = false, _left = false, _backing = false;
    std::vector<Vector3> _trail;
    bool _sweepNorth = true;
    int _clickPhase = 0;
    // Where the current step has got to, for steps of several stages.
    int _phase = 0;
    // The plan's first step after shopping, and the step a death sends it back to.
    size_t _firstLeg = 0, _restartAt = 0;
    std::vector<Leg> _legs;
    size_t _leg = 0;
    bool _restart = false;
    bool _defending = false;
    // The team whose bed is being dug: its bot is let be until the bed falls.
    const BedWarsTeam* _diggingFor = nullptr;
    float _speed = 0;
    int _frame = 0, _lastClick = -100, _standOff = 0, _stuck = 0;
};

}  // namespace test
}  // namespace vg
