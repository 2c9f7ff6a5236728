/*
 * Runs one frame by passing control between the clock, the registered systems and the scene in a
 * fixed order. The clock goes first because its step count decides how often the fixed updates and
 * physics run.
 */
#include "engine/time/FrameLoop.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace vg {

void FrameLoop::RemoveSystem(IFrameSystem* system) {
    _systems.erase(std::remove(_systems.begin(), _systems.end(), system), _systems.end());
}

void FrameLoop::RunFrame(float unscaledDelta) {
    int steps = _time.BeginFrame(unscaledDelta);
    _lastFixedSteps = steps;
    for (IFrameSystem* s : _systems)
        s->BeginFrame(unscaledDelta);
    _scene.RunStarts();
    // May run no times in a short or paused frame; the start pass after the loop happens
    // regardless.
    for (int i = 0; i < steps; ++i) {
        _time.BeginFixedStep();
        _scene.RunFixedUpdate();
        // Physics follows the scene's fixed update, so it sees what that update changed in the
        // same step.
        for (IFrameSystem* s : _systems)
            s->PhysicsStep(_time.FixedDeltaTime());
        _time.EndFixedStep();
        _scene.RunStarts();
    }
    _scene.RunStarts();
    _scene.RunUpdate();
    _scene.RunRoutines(_time.DeltaTime());
    _scene.RunLateUpdate();
    _scene.TickDelayedDestroys(_time.DeltaTime());
    _scene.FlushDestroyed();
    for (IFrameSystem* s : _systems)
        s->EndFrame();
    for (IFrameSystem* s : _systems)
        s->Draw();
    _scenes.AdvanceLoads();
    _time.EndFrame();
}

}  // namespace vg
