// Fixed lists of loops run in array order: the order of work inside one root within a frame.
#pragma once

#include <vector>

#include "game/frame/composition/IGameLoop.h"

namespace vg {

class GameLoopGroup final : public IGameLoop {
public:
    explicit GameLoopGroup(std::vector<IGameLoop*> gameLoops);
    void Update(float deltaTime) override;

private:
    std::vector<IGameLoop*> _gameLoops;
};

}  // namespace vg
