/*
 * Calls its borrowed loops one after another; a null entry throws only when reached, after the
 * loops before it have already stepped.
 */
#include "game/frame/composition/GameFixedLoopGroup.h"

#include <utility>

#include "engine/core/Errors.h"

namespace vg {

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
