// The skins screen as the hub's menu opens and closes it.
#pragma once

namespace vg {

class ICustomizationMenu {
public:
    virtual ~ICustomizationMenu() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace vg
