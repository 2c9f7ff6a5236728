/*
 * Fills one scene by running a builder registered under a name. LoadScene swaps at once, while the
 * async calls queue an operation that AdvanceLoads holds for a number of calls before the same
 * Replace. When a build throws a std::exception, what it made is cleared, the failure screen is
 * built if one is set, and the error goes to _lastFailure and the caller.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace vg {

void SceneManager::Register(const std::string& name, Builder builder) {
    if (name.empty())
        throw ArgumentException("A scene needs a name");
    if (!builder)
        throw NullReferenceException("Scene '" + name + "' has no builder");
    // A name already taken keeps its first builder.
    if (!_builders.emplace(name, std::move(builder)).second)
        throw DuplicateKeyException(name);
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _builders)
        names.push_back(name);
    return names;
}

namespace {

std::string NotRegistered(const std::string& name) {
    return "Scene '" + name + "' couldn't be loaded because it has not been registered with the game";
}

}  // namespace

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name))
        throw ArgumentException(NotRegistered(name));
    return LoadSceneAsyncOrFail(name);
}

AsyncOperationPtr SceneManager::LoadSceneAsyncOrFail(const std::string& name) {
    Log::Info("Loading scene '{0}'", name);
    auto op = std::make_shared<AsyncOperation>(name);
    // _framesSpent counts for the front of the queue only, so a load that joins a waiting queue
    // must not restart it.
    if (_queue.empty())
        _framesSpent = 0;
    _queue.push_back(op);
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name))
        throw ArgumentException(NotRegistered(name));
    Replace(name);
}

std::optional<std::string> SceneManager::Replace(const std::string& name) {
    _scene.ClearForLoad();
    _activeScene = name;
    // Held open over the build, so components wake in EndBatch with their fields set.
    _scene.BeginBatch();
    std::optional<std::string> error;
    try {
        auto builder = _builders.find(name);
        if (builder == _builders.end())
            throw ArgumentException(NotRegistered(name));
        builder->second(_scene);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error) {
        Log::Error("Scene '{0}' failed to load: {1}", name, *error);
        _lastFailure = SceneLoadFailure{name, *error};
        // Comes before EndBatch, so the half-built objects go without having woken.
        _scene.ClearForLoad();
        if (_failureScreen) {
            try {
                _failureScreen(_scene, *_lastFailure);
            } catch (const std::exception& e) {
                Log::Error("The failure screen could not be shown: {0}", e.what());
            }
        }
    } else {
        _lastFailure.reset();
    }
    _scene.EndBatch();
    if (error)
        LoadFailed.Invoke(*_lastFailure);
    else
        Log::Info("Scene '{0}' loaded", name);
    return error;
}

void SceneManager::AdvanceLoads() {
    if (_queue.empty())
        return;
    AsyncOperationPtr op = _queue.front();
    ++_framesSpent;
    // With _loadFrames at 3, the first two calls give 0.3 and 0.6, and the third does the swap.
    if (_framesSpent < _loadFrames) {
        // Reading the scene: progress climbs towards 0.9, the swap takes the rest.
        op->_progress = 0.9f * static_cast<float>(_framesSpent) / static_cast<float>(_loadFrames);
        return;
    }
    // Taken off before the swap, so a load requested by a callback during it queues up behind
    // cleanly and starts its own count.
    _queue.pop_front();
    _framesSpent = 0;
    if (std::optional<std::string> error = Replace(op->_sceneName))
        op->_error = *error;
    // A failed load also ends as done with full progress; only _error tells it apart.
    op->_progress = 1.0f;
    op->_done = true;
    op->Completed.Invoke(*op);
}

}  // namespace vg
