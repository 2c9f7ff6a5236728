// A fixed list of physics-step loops run in array order: the order of work inside one root.
#pragma once

#include <vector>

#include "game/frame/composition/IGameFixedLoop.h"
#include "game/frame/composition/IGameLoop.h"

namespace vg {

class GameFixedLoopGroup final : public IGameFixedLoop {
public:
    explicit GameFixedLoopGroup(std::vector<IGameFixedLoop*> gameLoops);
    void FixedUpdate() override;

private:
    std::vector<IGameFixedLoop*> _gameLoops;
};

}  // namespace vg
