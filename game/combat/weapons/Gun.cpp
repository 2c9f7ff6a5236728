/*
 * Fires bullets made from a template, as long as the magazine has ammunition. Setup supplies the
 * template and spawn point, and Initialize the magazine and the character to spare; both must come
 * before Shot.
 */
#include "game/combat/weapons/Gun.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Scene.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/IMagazine.h"

namespace vg {

void Gun::Setup(float pushForce, TemplatePtr bulletTemplate, Transform& bulletSpawnPoint) {
    if (!std::isfinite(pushForce) || pushForce < 0)
        throw ArgumentOutOfRangeException("pushForce");
    // Checking for the component here lets Shot use it on each new instance without a null test.
    if (!bulletTemplate || !bulletTemplate->Inspect<Bullet>())
        throw ArgumentException("The bullet template of a gun needs a Bullet");
    _pushForce = pushForce;
    _bulletTemplate = std::move(bulletTemplate);
    _bulletSpawnPoint = TransformRef(bulletSpawnPoint);
}

bool Gun::CanShot() const {
    // A gun not yet initialized has no magazine and simply cannot shoot.
    return _magazine && _magazine->Has();
}

void Gun::Initialize(IMagazine& magazine, const ICombatCharacter* without) {
    if (_magazine)
        throw InvalidOperationException("Already initialize");
    _magazine = &magazine;
    _without = without;
}

void Gun::Shot(std::function<void()> onKill) {
    if (!CanShot())
        throw InvalidOperationException();
    // If the spawn point is gone, the shot leaves from the gun's own transform.
    Transform* spawn = _bulletSpawnPoint.Get();
    if (!spawn)
        spawn = &transform();
    Vector3 forward = spawn->Forward();
    GameObject* instance = _bulletTemplate->Instantiate(scene(), spawn->Position(),
                                                        Quaternion::LookRotation(forward, Vector3::Up()));
    instance->GetComponent<Bullet>()->Push(forward * _pushForce, _without, std::move(onKill));
    // Ammunition is taken last, so a launch that throws costs none.
    _magazine->Remove();
}

}  // namespace vg
