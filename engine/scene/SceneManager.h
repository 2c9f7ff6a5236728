// Scenes registered by name with a builder; asynchronous loads that replace the current scene
// at a frame boundary and report progress and completion.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

namespace vg {

class Scene;

// A scene whose builder threw: which scene, and the builder's message (naming the file at fault).
struct SceneLoadFailure {
    std::string scene;
    std::string error;
};

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    const std::string& SceneName() const { return _sceneName; }
    // 0..1; reaches 1 when the new scene is in place.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // Empty unless the scene failed to build; then the message, as SceneManager::LastFailure has it.
    const std::string& Error() const { return _error; }
    // Raised once, on the main thread, after the new scene has been built.
    Signal<AsyncOperation&> Completed;

private:
    friend class SceneManager;
    std::string _sceneName;
    std::string _error;
    float _progress = 0;
    bool _done = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using FailureScreen = std::function<void(Scene&, const SceneLoadFailure&)>;

    explicit SceneManager(Scene& scene) : _scene(scene) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return _builders.count(name) != 0; }
    std::vector<std::string> Names() const;

    // Fails with an ArgumentException for a scene nobody registered.
    AsyncOperationPtr LoadSceneAsync(const std::string& name);
    // The same, except that a scene nobody registered is a load that fails when its turn comes, as a
    // scene that fails to build does: the player sees the failure screen naming it, not a stuck screen.
    AsyncOperationPtr LoadSceneAsyncOrFail(const std::string& name);
    // Replaces the current scene now (start-up, tests).
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return _activeScene; }
    bool Loading() const { return !_queue.empty(); }
    // Frames a load spends before the swap, so that progress is seen moving.
    void SetLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }

    // Called by the frame loop at the end of each frame.
    void AdvanceLoads();

    // A scene that fails to build is cleared away, never left half-made: the failure screen, when
    // set, is built in its place so that the player sees what went wrong.
    void SetFailureScreen(FailureScreen screen) { _failureScreen = std::move(screen); }
    // The failure of the latest load; empty once a later load succeeds.
    const std::optional<SceneLoadFailure>& LastFailure() const { return _lastFailure; }
    Signal<const SceneLoadFailure&> LoadFailed;

private:
    // Answers the builder's message, or nothing when the scene was built.
    std::optional<std::string> Replace(const std::string& name);

    Scene& _scene;
    std::map<std::string, Builder> _builders;
    std::deque<AsyncOperationPtr> _queue;
    int _framesSpent = 0;
    int _loadFrames = 4;
    std::string _activeScene;
    FailureScreen _failureScreen;
    std::optional<SceneLoadFailure> _lastFailure;
};

}  // namespace vg
