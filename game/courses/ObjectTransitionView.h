// The carry-to-checkpoint button: carries an object (the player) to the last complete checkpoint;
// fully transparent while there is none.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/services/IAdvertisementUser.h"

namespace vg {

class Advertisement;
class Button;
class CanvasGroup;
class PointsContainer;
class Transform;

class ObjectTransitionView final : public Behaviour, public IAdvertisementUser {
public:
    static constexpr float CarryHeight = 2;

    void Setup(PointsContainer& pointsContainer, Button& executeButton, Transform& object,
               CanvasGroup& buttonCanvasGroup);
    void Initialize(Advertisement& advertisement) override { _advertisement = &advertisement; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnClick();

    Ref<PointsContainer> _pointsContainer;
    Ref<Button> _executeButton;
    Ref<GameObject> _object;
    Ref<CanvasGroup> _buttonCanvasGroup;
    Advertisement* _advertisement = nullptr;
    Subscription _listener;
};

}  // namespace vg
