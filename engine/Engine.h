// The engine as one object: time, randomness, the scene and its loader, the frame loop and the
// services components reach through their scene. Built by the app or by a test.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderContent.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdFrequencyCap.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/paths/VoxelPathFinder.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace vg {

struct EngineOptions {
    uint64_t seed = 0;
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    EngineContext& Context() { return _context; }
    Scene& GetScene() { return *_scene; }
    SceneManager& Scenes() { return *_sceneManager; }
    Time& GetTime() { return _time; }
    Random& GetRandom() { return _random; }
    Screen& GetScreen() { return _screen; }
    RenderRegistry& Renderables() { return _renderRegistry; }
    RenderContent& Content() { return _renderContent; }
    FrameLoop& Loop() { return *_loop; }
    TweenRunner& Tweens() { return *_tweens; }
    MainThreadQueue& MainThread() { return *_mainThread; }
    VoxelPathFinder& Paths() { return *_paths; }
    Input& GetInput() { return *_input; }
    EventSystem& Events() { return *_eventSystem; }
    PhysicsWorld& Physics() { return *_physics; }

    // Systems the engine does not own (renderer, window input) are added by whoever built them.
    void AddSystem(IFrameSystem* system) { _loop->AddSystem(system); }
    void RunFrame(float unscaledDelta = 1.0f / 60.0f) { _loop->RunFrame(unscaledDelta); }
    void RunFrames(int frames, float unscaledDelta = 1.0f / 60.0f);
    void SetFocus(bool focused) { _scene->SendApplicationFocus(focused); }
    void Quit();

private:
    EngineOptions _options;
    EngineContext _context;
    Time _time;
    AdFrequencyCap _adFrequencyCap;
    Random _random;
    // Declared before the scene: its components unregister from these as it is torn down.
    Screen _screen;
    RenderRegistry _renderRegistry;
    RenderContent _renderContent;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<SceneManager> _sceneManager;
    std::unique_ptr<FrameLoop> _loop;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<MainThreadQueue> _mainThread;
    std::unique_ptr<VoxelPathFinder> _paths;
    std::unique_ptr<Input> _input;
    std::unique_ptr<EventSystem> _eventSystem;
    std::unique_ptr<PhysicsWorld> _physics;
    bool _quit = false;
};

}  // namespace vg
