#include "game/frame/composition/GameLoopGroup.h"

#include "engine/core/Errors.h"

namespace vg {

GameLoopGroup::GameLoopGroup(std::vector<IGameLoop*> gameLoops) : _gameLoops(std::move(gameLoops)) {}

void GameLoopGroup::Update(float deltaTime) {
    for (IGameLoop* loop : _gameLoops) {
        if (!loop)
            throw NullReferenceException("GameLoopGroup holds an empty entry");
        loop->Update(deltaTime);
    }
}

GameFixedLoopGroup::GameFixedLoopGroup(std::vector<IGameFixedLoop*> gameLoops)
    : _gameLoops(std::move(gameLoops)) {}

void GameFixedLoopGroup::FixedUpdate() {
    for (IGameFixedLoop* loop : _gameLoops) {
        if (!loop)
            throw NullReferenceException("GameFixedLoopGroup holds an empty entry");
        loop->FixedUpdate();
    }
}

}  // namespace vg
