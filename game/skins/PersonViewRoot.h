// The root that runs the person view late in every frame over the player's skin lists.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/composition/CompositeRoot.h"
#include "game/skins/PersonViewControl.h"

namespace vg {

class CameraMovement;

class PersonViewRoot final : public LoopingCompositeRoot {
public:
    // Scene data: the player's camera and the lists its view hides.
    void Setup(CameraMovement& cameraMovement, std::vector<SkinList*> skinLists);
    void Compose() override;

private:
    Ref<CameraMovement> _cameraMovement;
    std::vector<Ref<SkinList>> _skinLists;
    std::unique_ptr<PersonViewControl> _personViewControl;
};

}  // namespace vg
