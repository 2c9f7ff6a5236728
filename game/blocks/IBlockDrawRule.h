// Which block kinds the grid view draws; kinds that bring their own visuals are left out.
#pragma once

#include <string>

namespace vg {

class IBlockDrawRule {
public:
    virtual ~IBlockDrawRule() = default;
    virtual bool Need(const std::string& itemId) const = 0;
};

}  // namespace vg
