// The hub's four portals, made together from one template: hands each portal the modes panel and
// its own mode's start control.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class PortalToMode;

class PortialContainer final : public Behaviour {
public:
    struct Portals {
        PortalToMode* bedWars = nullptr;
        PortalToMode* sandbox = nullptr;
        PortalToMode* onlyUp = nullptr;
        PortalToMode* obby = nullptr;
    };
    explicit PortialContainer(Portals portals);

    void Initialize(GameObject& modesPanel, GameObject& bedWarsTargetMode, GameObject& sandboxTargetMode,
                    GameObject& onlyUpTargetMode, GameObject& obbyTargetMode);

    PortalToMode* BedWarsPortal() const { return _bedWarsPortal.Get(); }
    PortalToMode* SandboxPortal() const { return _sandboxPortal.Get(); }
    PortalToMode* OnlyUpPortal() const { return _onlyUpPortal.Get(); }
    PortalToMode* ObbyPortal() const { return _obbyPortal.Get(); }

private:
    Ref<PortalToMode> _bedWarsPortal;
    Ref<PortalToMode> _sandboxPortal;
    Ref<PortalToMode> _onlyUpPortal;
    Ref<PortalToMode> _obbyPortal;
};

}  // namespace vg
