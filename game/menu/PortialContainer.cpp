/*
 * Pairs each portal of the template with its mode's control and passes both on, together with the
 * shared modes panel. Until Initialize has run, the portals have nothing to show.
 */
#include "game/menu/PortialContainer.h"

#include "engine/core/Errors.h"
#include "game/menu/PortalToMode.h"

namespace vg {

PortialContainer::PortialContainer(Portals portals)
    : _bedWarsPortal(portals.bedWars),
      _sandboxPortal(portals.sandbox),
      _onlyUpPortal(portals.onlyUp),
      _obbyPortal(portals.obby) {}

void PortialContainer::Initialize(GameObject& modesPanel, GameObject& bedWarsTargetMode,
                                  GameObject& sandboxTargetMode, GameObject& onlyUpTargetMode,
                                  GameObject& obbyTargetMode) {
    // A template without all four portals would leave a mode unreachable without a word.
    struct Pair {
        // Refers to the container's own member, which outlives the loop, so no reference is
        // copied.
        const Ref<PortalToMode>& portal;
        GameObject& target;
        const char* name;
    };
    for (const Pair& pair : {Pair{_bedWarsPortal, bedWarsTargetMode, "_bedWarsPortal"},
                             Pair{_sandboxPortal, sandboxTargetMode, "_sandboxPortal"},
                             Pair{_onlyUpPortal, onlyUpTargetMode, "_onlyUpPortal"},
                             Pair{_obbyPortal, obbyTargetMode, "_obbyPortal"}}) {
        // Portals are wired in list order: if _onlyUpPortal is null, BedWars and Sandbox are
        // already initialized when the exception naming it is thrown.
        PortalToMode* portal = pair.portal.Get();
        if (!portal)
            throw NullReferenceException(pair.name);
        portal->Initialize(pair.target, modesPanel);
    }
}

}  // namespace vg
