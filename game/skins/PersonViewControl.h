// Late in every frame: hides the third-person parts of the player's skin lists while the camera
// is in first person (it sits inside the head), and gives them back their scales otherwise.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/frame/composition/IGameLoop.h"
#include "game/skins/SkinList.h"

namespace vg {

class ICameraMovement;

class PersonViewControl final : public IGameLoop {
public:
    PersonViewControl(ICameraMovement& cameraMovement, std::vector<Ref<SkinList>> skinLists);
    // Repeated every frame, not only when the view changes; deltaTime is not used.
    void Update(float deltaTime) override;

private:
    ICameraMovement& _cameraMovement;
    std::vector<Ref<SkinList>> _skinLists;
};

}  // namespace vg
