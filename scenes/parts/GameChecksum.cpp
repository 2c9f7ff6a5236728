/*
 * Folds the scene name, the player and the block grid into one FNV-1a hash. The hash depends on
 * order, so adding, dropping or moving a field changes the result for the same state.
 */
#include "scenes/parts/GameChecksum.h"

#include "engine/core/Fnv1a.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/combat/life/CombatCharacter.h"

namespace vg::scenes {

namespace {

// Objects tagged "Player" without a rigid body are passed over; null if none has one.
const GameObject* FindPlayer(const Scene& scene) {
    for (const GameObject* go : scene.FindGameObjectsWithTag("Player"))
        if (go->GetComponent<Rigidbody>())
            return go;
    return nullptr;
}

}  // namespace

uint64_t GameChecksum(const Scene& scene, const std::string& sceneName) {
    Fnv1a hash;
    hash.Text(sceneName);
    if (const GameObject* player = FindPlayer(scene)) {
        Vector3 p = player->transform().Position();
        hash.Float(p.x);
        hash.Float(p.y);
        hash.Float(p.z);
        const auto* combat = player->GetComponent<CombatCharacter>();
        // -1 stands for a player without combat and -2 for no player, so neither hashes like a
        // health of 0.
        hash.Int(combat ? combat->CurrentHealth() : -1);
    } else {
        hash.Int(-2);
    }
    const auto* blocksRoot = scene.FindObjectOfType<BlocksRoot>();
    // A scene without blocks adds nothing to the hash.
    if (const BlocksCommunication* blocks = blocksRoot ? blocksRoot->GetBlocksCommunication() : nullptr) {
        // The grid keeps the sum of its cells' digests as it changes: no walk of it here.
        hash.Int(static_cast<int64_t>(blocks->Grid().CellCount()));
        hash.Int(static_cast<int64_t>(blocks->Grid().Digest()));
    }
    return hash.Value();
}

}  // namespace vg::scenes
