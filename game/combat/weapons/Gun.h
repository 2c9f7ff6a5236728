// The gun on its hand model (the crossbow): each shot takes one bullet from its magazine and
// launches a bullet from the spawn point along its forward axis.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace vg {

class ICombatCharacter;
class IMagazine;

class Gun final : public Behaviour {
public:
    // Scene data: pushForce is the launch speed (finite, not negative); the template must carry a Bullet.
    void Setup(float pushForce, TemplatePtr bulletTemplate, Transform& bulletSpawnPoint);

    bool Initialized() const { return _magazine != nullptr; }
    bool CanShot() const;
    // Once only ("Already initialize"); the magazine must outlive the gun, without is never hurt.
    void Initialize(IMagazine& magazine, const ICombatCharacter* without);
    // Refused without ammunition; onKill may be empty.
    void Shot(std::function<void()> onKill);

    Transform* BulletSpawnPoint() const { return _bulletSpawnPoint.Get(); }

private:
    float _pushForce = 0;
    TemplatePtr _bulletTemplate;
    TransformRef _bulletSpawnPoint;
    IMagazine* _magazine = nullptr;
    const ICombatCharacter* _without = nullptr;
};

}  // namespace vg
