#include "scenes/parts/GameChecksum.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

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

// The finishing steps of splitmix64: every bit of the input stirs every bit of the output.
uint64_t Mix(uint64_t v) {
    v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
    v = (v ^ (v >> 27)) * 0x94d049bb133111ebull;
    return v ^ (v >> 31);
}

uint64_t CellDigest(Vector3Int cell, uint64_t idHash, int health) {
    uint64_t digest = 0x9e3779b97f4a7c15ull;
    for (int part : {cell.x, cell.y, cell.z, health})
        digest = Mix(digest ^ static_cast<uint32_t>(part));
    return Mix(digest ^ idHash);
}

// The grid keeps one copy of each kind's id, so its hash is worked out once a kind, by address.
class IdHashes {
public:
    uint64_t For(const std::string& id) {
        if (&id == _last)
            return _lastHash;
        auto it =
            std::find_if(_known.begin(), _known.end(), [&](const auto& known) { return known.first == &id; });
        if (it == _known.end()) {
            Hash text;
            text.Text(id);
            it = _known.insert(_known.end(), {&id, text.Value()});
        }
        _last = &id;
        return _lastHash = it->second;
    }

private:
    std::vector<std::pair<const std::string*, uint64_t>> _known;
    const std::string* _last = nullptr;
    uint64_t _lastHash = 0;
};

const GameObject* FindPlayer(const Scene& scene) {
    for (const Rigidbody* body : scene.FindObjectsOfType<Rigidbody>())
        if (body->gameObject().Tag() == "Player")
            return &body->gameObject();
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
        // Cells enter in no order: their digests are summed, so the check a second costs one walk of
        // the grid rather than a sort of it and a byte-by-byte hash of every cell.
        uint64_t sum = 0;
        IdHashes ids;
        for (const auto& [cell, block] : blocks->Grid().Cells())
            sum += CellDigest(cell, ids.For(block->ItemId()), block->CurrentHealth());
        hash.Int(static_cast<int64_t>(blocks->Grid().CellCount()));
        hash.Int(static_cast<int64_t>(sum));
    }
    return hash.Value();
}

}  // namespace vg::scenes
