#include "scenes/parts/GameChecksum.h"

#include <cstring>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/combat/life/CombatCharacter.h"

namespace vg::scenes {

namespace {

// FNV-1a, 64 bits: the same bytes give the same number on every run and machine.
class Hash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _value ^= p[i];
            _value *= 0x100000001b3ull;
        }
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Float(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Int(bits);
    }
    void Text(const std::string& s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    uint64_t Value() const { return _value; }

private:
    uint64_t _value = 0xcbf29ce484222325ull;
};

const GameObject* FindPlayer(const Scene& scene) {
    for (const GameObject* go : scene.FindGameObjectsWithTag("Player"))
        if (go->GetComponent<Rigidbody>())
            return go;
    return nullptr;
}

}  // namespace

uint64_t GameChecksum(const Scene& scene, const std::string& sceneName) {
    Hash hash;
    hash.Text(sceneName);
    if (const GameObject* player = FindPlayer(scene)) {
        Vector3 p = player->transform().Position();
        hash.Float(p.x);
        hash.Float(p.y);
        hash.Float(p.z);
        const auto* combat = player->GetComponent<CombatCharacter>();
        hash.Int(combat ? combat->CurrentHealth() : -1);
    } else {
        hash.Int(-2);
    }
    const auto* blocksRoot = scene.FindObjectOfType<BlocksRoot>();
    if (const BlocksCommunication* blocks = blocksRoot ? blocksRoot->GetBlocksCommunication() : nullptr) {
        // The grid keeps the sum of its cells' digests as it changes: no walk of it here.
        hash.Int(static_cast<int64_t>(blocks->Grid().CellCount()));
        hash.Int(static_cast<int64_t>(blocks->Grid().Digest()));
    }
    return hash.Value();
}

}  // namespace vg::scenes
