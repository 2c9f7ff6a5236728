/*
 * Builds the engine's parts, publishes their addresses in one shared context, and ends the run in
 * the destructor. The scene gets the context's address before the later fields are filled, so
 * tweens, input, events and physics can be reached through it only further down the constructor.
 * Built-in systems join the frame loop as they are made, ahead of those added through AddSystem.
 */
#include "engine/Engine.h"

namespace vg {

Engine::Engine(EngineOptions options) : _options(options), _random(options.seed) {
    _context.time = &_time;
    _context.adFrequencyCap = &_adFrequencyCap;
    _context.random = &_random;
    _context.screen = &_screen;
    _context.renderRegistry = &_renderRegistry;
    _context.renderContent = &_renderContent;
    _context.headless = options.headless;
    _scene = std::make_unique<Scene>(&_context);
    _sceneManager = std::make_unique<SceneManager>(*_scene);
    _context.sceneManager = _sceneManager.get();
    _loop = std::make_unique<FrameLoop>(*_scene, _time, *_sceneManager);
    _mainThread = std::make_unique<MainThreadQueue>();
    _context.mainThread = _mainThread.get();
    _loop->AddSystem(_mainThread.get());
    _paths = std::make_unique<VoxelPathFinder>();
    _context.pathFinder = _paths.get();
    _loop->AddSystem(_paths.get());
    _tweens = std::make_unique<TweenRunner>(_time);
    _context.tweens = _tweens.get();
    _loop->AddSystem(_tweens.get());
    // Input first: the event system reads this frame's pointer, and builds the draw list at the end.
    _input = std::make_unique<Input>();
    _context.input = _input.get();
    _loop->AddSystem(_input.get());
    _eventSystem = std::make_unique<EventSystem>(_input.get());
    _context.eventSystem = _eventSystem.get();
    _context.uiDrawList = &_eventSystem->DrawList();
    _loop->AddSystem(_eventSystem.get());
    // The device's focus and surface size arrive as input, so scripts and recordings carry them too.
    _input->SetDeviceHandlers(
        [this](bool focused) { _scene->SendApplicationFocus(focused); },
        [this](int width, int height) {
            _screen.SetSize(width, height);
            _eventSystem->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        });
    _physics = std::make_unique<PhysicsWorld>();
    _context.physics = _physics.get();
    _loop->AddSystem(_physics.get());
}

Engine::~Engine() {
    // Quit goes first so its message reaches the scene's objects while they exist. Clearing here,
    // before members are destroyed, matters because physics, input and tweens are declared after
    // the scene and would otherwise be gone when its components are torn down.
    Quit();
    _scene->Clear();
}

void Engine::RunFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i)
        RunFrame(unscaledDelta);
}

void Engine::Quit() {
    if (_quit)
        return;
    // Set before the message, so a handler that calls Quit again returns at once.
    _quit = true;
    _scene->SendApplicationQuit();
}

}  // namespace vg
