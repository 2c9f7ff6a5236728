// A bot's swing with what it holds.
#pragma once

namespace vg {

class IBotAttack {
public:
    virtual ~IBotAttack() = default;
    virtual bool TryAttack() = 0;
};

}  // namespace vg
