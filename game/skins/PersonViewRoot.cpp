/*
 * Keeps the camera and skin lists given at setup, and Compose builds one PersonViewControl over
 * them for the late game loop. Setup must come first, since Compose throws without a camera.
 */
#include "game/skins/PersonViewRoot.h"

#include "engine/core/Errors.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/composition/GameLoopGroup.h"

namespace vg {

void PersonViewRoot::Setup(CameraMovement& cameraMovement, std::vector<SkinList*> skinLists) {
    _cameraMovement = Ref<CameraMovement>(&cameraMovement);
    _skinLists.clear();
    for (SkinList* list : skinLists)
        _skinLists.emplace_back(list);
}

void PersonViewRoot::Compose() {
    if (!_cameraMovement)
        throw InvalidOperationException("Need initialize");
    _personViewControl = std::make_unique<PersonViewControl>(*_cameraMovement, _skinLists);
    // The group is handed a raw pointer; _personViewControl keeps ownership.
    _gameLateLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_personViewControl.get()});
}

}  // namespace vg
