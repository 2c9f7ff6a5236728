/*
 * Applies the camera's current view to each skin list every frame, so a list whose parts change
 * during play is brought into line at the next update.
 */
#include "game/skins/PersonViewControl.h"

#include "game/control/camera/ICameraMovement.h"

namespace vg {

PersonViewControl::PersonViewControl(ICameraMovement& cameraMovement, std::vector<Ref<SkinList>> skinLists)
    : _cameraMovement(cameraMovement), _skinLists(std::move(skinLists)) {}

void PersonViewControl::Update(float) {
    const bool firstPerson = _cameraMovement.FirstPersonPerspective();
    for (Ref<SkinList>& list : _skinLists) {
        // An empty reference is skipped and the remaining lists are still updated.
        if (!list)
            continue;
        if (firstPerson)
            list->DisablePartsThirdPerson();
        else
            list->EnablePartsThirdPerson();
    }
}

}  // namespace vg
