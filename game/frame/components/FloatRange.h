// A pair of limits; Min above Max is allowed and left to the user.
#pragma once

namespace vg {

struct FloatRange {
    FloatRange(float minimum, float maximum) : _min(minimum), _max(maximum) {}
    float Min() const { return _min; }
    float Max() const { return _max; }

private:
    float _min;
    float _max;
};

}  // namespace vg
