// A bot's walking: steers in world axes.
#pragma once

#include "game/control/movement/Move.h"

namespace vg {

class BotMove final : public Move {
protected:
    void GetDirection(float horizontal, float vertical, Vector3& rawDirection, Vector3& direction) override;
};

}  // namespace vg
