/*
 * Hands the same deltaTime to its loops in turn; an exception from one leaves the later ones unrun
 * that frame.
 */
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

}  // namespace vg
