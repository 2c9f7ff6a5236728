// An interface image that shows a fraction of itself (loading bars, health bars).
#pragma once

namespace vg {

class IFillImage {
public:
    virtual ~IFillImage() = default;
    virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace vg
