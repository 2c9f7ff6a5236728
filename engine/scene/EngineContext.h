// The engine services a scene's components reach through their scene; borrowed, set up by the Engine.
#pragma once

namespace vg {

class Time;
class Random;
class SceneManager;
class PhysicsWorld;
class Input;
class IRenderer;
class AudioSystem;
class EventSystem;
class Localization;
struct UiDrawList;
class TweenRunner;
class MainThreadQueue;
class AdFrequencyCap;
class VoxelPathFinder;
class Screen;
class RenderRegistry;
struct RenderContent;

struct EngineContext {
    Time* time = nullptr;
    Random* random = nullptr;
    SceneManager* sceneManager = nullptr;
    PhysicsWorld* physics = nullptr;
    Input* input = nullptr;
    IRenderer* renderer = nullptr;
    AudioSystem* audio = nullptr;
    EventSystem* eventSystem = nullptr;
    Localization* localization = nullptr;
    // Filled by the interface layer at the end of each frame, drawn by the renderer.
    UiDrawList* uiDrawList = nullptr;
    TweenRunner* tweens = nullptr;
    MainThreadQueue* mainThread = nullptr;
    // The ad network's memory of its last interstitial, kept across scenes.
    AdFrequencyCap* adFrequencyCap = nullptr;
    // Path requests, delivered at the start of the frame after they were made.
    VoxelPathFinder* pathFinder = nullptr;
    // Size of the drawing surface, and the cameras and mesh renderers enabled in the scene.
    Screen* screen = nullptr;
    RenderRegistry* renderRegistry = nullptr;
    // Meshes and block textures the game registered for the renderers.
    RenderContent* renderContent = nullptr;
    bool headless = true;
    // Behaviour trees log every task status change (a debugging aid for tree authors).
    bool traceBehaviorTrees = false;
};

}  // namespace vg
