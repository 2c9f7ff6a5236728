/*
 * Polls the character each Update and does nothing while it lives. On death it requests the ad,
 * revives the character, then moves it and turns the camera, taking both from the container's last
 * complete point or else from the start. The ad service arrives separately through Initialize, so
 * respawning works without it.
 */
#include "game/courses/RespawnOnCheckPoints.h"

#include "engine/scene/GameObject.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/control/camera/CameraMovement.h"
#include "game/courses/PointTrigger.h"
#include "game/courses/PointsContainer.h"
#include "game/services/Advertisement.h"

namespace vg {

void RespawnOnCheckPoints::Setup(CombatCharacter& combatCharacter, PointsContainer& pointsContainer,
                                 Transform& startPoint, CameraMovement* cameraRoot) {
    _combatCharacter = Ref<CombatCharacter>(&combatCharacter);
    _pointsContainer = Ref<PointsContainer>(&pointsContainer);
    _startPoint = Ref<GameObject>(&startPoint.gameObject());
    _cameraRoot = Ref<CameraMovement>(cameraRoot);
}

void RespawnOnCheckPoints::Update() {
    CombatCharacter* character = _combatCharacter.Get();
    if (!character || character->Alive())
        return;
    if (_advertisement)
        _advertisement->ShowInterstitialAd();
    character->Revive();
    CameraMovement* camera = _cameraRoot.Get();
    PointsContainer* container = _pointsContainer.Get();
    PointTrigger* point = container ? container->LastCompletePoint() : nullptr;
    // No complete point, or no container: the character goes to the start's exact position,
    // without the RespawnHeight lift used at checkpoints, and the camera turns to zero rotation.
    if (!point) {
        if (GameObject* start = _startPoint.Get())
            character->Move(start->transform().Position());
        if (camera)
            camera->ChangeTargetRotation(Vector3(0, 0, 0));
        return;
    }
    // Move also stops the fall, so the body does not land with the speed it died with.
    character->Move(point->transform().Position() + Vector3(0, RespawnHeight, 0));
    if (camera)
        camera->ChangeTargetRotation(point->CameraRotate());
}

}  // namespace vg
