// Brings the dead player back at once: at the last complete checkpoint, or at the start while
// none is complete, turning the camera to that place's orientation; asks for an interstitial at
// every death.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/services/IAdvertisementUser.h"

namespace vg {

class Advertisement;
class CameraMovement;
class CombatCharacter;
class PointsContainer;
class Transform;

class RespawnOnCheckPoints final : public Behaviour, public IAdvertisementUser {
public:
    static constexpr float RespawnHeight = 1;

    // Scene data; the camera is optional.
    void Setup(CombatCharacter& combatCharacter, PointsContainer& pointsContainer, Transform& startPoint,
               CameraMovement* cameraRoot);
    void Initialize(Advertisement& advertisement) override { _advertisement = &advertisement; }

    void Update() override;

private:
    Ref<CombatCharacter> _combatCharacter;
    Ref<PointsContainer> _pointsContainer;
    Ref<GameObject> _startPoint;
    Ref<CameraMovement> _cameraRoot;
    Advertisement* _advertisement = nullptr;
};

}  // namespace vg
