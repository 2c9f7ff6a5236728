#include "game/blocks/dynamite/DynamiteContainer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/dynamite/Dynamite.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {

void DynamiteContainer::AddDynamite(const Dynamite& dynamite) {
    _dynamites.push_back({dynamite.Damage(), dynamite.PushForce(), dynamite.Colliders()});
}

void DynamiteContainer::Update() {
    if (_dynamites.empty())
        return;
    Explosion explosion = std::move(_dynamites.back());
    _dynamites.pop_back();
    Apply(explosion);
}

void DynamiteContainer::Apply(const Explosion& explosion) {
    for (const Ref<Collider>& ref : explosion.colliders) {
        Collider* collider = ref.Get();
        if (!collider)
            continue;
        GameObject& object = collider->gameObject();
        if (object.GetComponent<Block>()) {
            // Unlit dynamite in a caught block goes off at once; its own effect comes on a later frame.
            if (Dynamite* other = object.GetComponentInChildren<Dynamite>(true); other && !other->Active())
                other->Activate(true);
            Vector3 center = collider->WorldBounds().center;
            // A cell already emptied by this explosion (another cell of a wider block) is passed over.
            if (_blocksCommunication && _blocksCommunication->HasBlockIn(center))
                _blocksCommunication->ApplyDamage(center, explosion.damage);
        } else if (auto* character = object.GetComponent<ICombatCharacter>()) {
            character->Hit(explosion.damage, Vector3(0, explosion.pushForce, 0));
        }
    }
}

}  // namespace vg
