// Where a gun takes its ammunition from.
#pragma once

namespace vg {

class IMagazine {
public:
    virtual ~IMagazine() = default;
    virtual bool Has() const = 0;
    virtual void Remove() = 0;
};

}  // namespace vg
