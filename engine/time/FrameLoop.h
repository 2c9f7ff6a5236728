// One frame, in order: input -> fixed steps (fixed updates, physics) -> updates -> routines
// -> late updates -> end-of-frame destruction -> drawing -> scene swap.
#pragma once

#include <vector>

namespace vg {

class Scene;
class SceneManager;
class Time;

// An engine service that takes part in the frame (input devices, physics, interface, renderer).
class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual void BeginFrame(float /*unscaledDelta*/) {}
    virtual void PhysicsStep(float /*fixedDelta*/) {}
    virtual void EndFrame() {}
    virtual void Draw() {}
};

class FrameLoop {
public:
    FrameLoop(Scene& scene, Time& time, SceneManager& scenes) : _scene(scene), _time(time), _scenes(scenes) {}

    // Systems take part in registration order within each phase.
    void AddSystem(IFrameSystem* system) { _systems.push_back(system); }
    void RemoveSystem(IFrameSystem* system);
    void RunFrame(float unscaledDelta);
    int LastFixedSteps() const { return _lastFixedSteps; }

private:
    Scene& _scene;
    Time& _time;
    SceneManager& _scenes;
    std::vector<IFrameSystem*> _systems;
    int _lastFixedSteps = 0;
};

}  // namespace vg
