// A small proving ground for bot movement: two islands, a wall and a step on the first, a bridge
// between them laid out as a predefined path, and a bot body on the first island. Built by tests;
// the app does not list it.
#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

class Scene;
class GameObject;
class BotMovement;
class PathMovement;
class PathRequester;
class CollisionsDetector;
class PredefinedPathObject;
class BlockGridVoxels;
class BlockGrid;

namespace scenes {

class BotBodyExecution;

struct BotBodyParts {
    GameObject* bot = nullptr;
    BotMovement* movement = nullptr;
    PathMovement* pathMovement = nullptr;
    PathRequester* requester = nullptr;
    CollisionsDetector* detector = nullptr;
};

// Owns what the scene's bot needs beside its components: the world view of the path finder and
// the movement execution.
class PathsSceneRoot final : public Behaviour {
public:
    PathsSceneRoot();
    ~PathsSceneRoot() override;
    // The grid is borrowed for the scene's life.
    void Build(const BlockGrid& grid);
    BotBodyParts SpawnBot(Vector3 feet);

    const BotBodyParts& Bot() const { return _bot; }

private:
    std::unique_ptr<BlockGridVoxels> _voxels;
    std::unique_ptr<BotBodyExecution> _execution;
    BotBodyParts _bot;
};

// Cells and points of the layout, for whoever drives the bot.
namespace paths_scene {
inline constexpr Vector3 BotSpawn{-9.5f, 1.0f, -4.5f};
// Beyond the wall, up the step at the first island's far corner.
inline constexpr Vector3 FarSide{-1.5f, 2.0f, -4.5f};
}  // namespace paths_scene

void BuildPathsScene(Scene& scene);

}  // namespace scenes
}  // namespace vg
