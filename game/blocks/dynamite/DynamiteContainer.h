// The scene's one place where exploded dynamite takes effect, one explosion per frame, the latest
// first: blocks in the radius are damaged, characters hurt and pushed up, unlit dynamite set off.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class BlocksCommunication;
class Collider;
class Dynamite;

class DynamiteContainer final : public Behaviour {
public:
    // Borrowed for the scene's life.
    void Initialize(BlocksCommunication& blocksCommunication) { _blocksCommunication = &blocksCommunication; }
    // Keeps what the explosion needs, so that it still applies when the dynamite's own block has
    // broken and taken the dynamite with it.
    void AddDynamite(const Dynamite& dynamite);

    size_t Waiting() const { return _dynamites.size(); }
    BlocksCommunication* Blocks() const { return _blocksCommunication; }

    void Update() override;

private:
    struct Explosion {
        int damage;
        float pushForce;
        std::vector<Ref<Collider>> colliders;
    };
    void Apply(const Explosion& explosion);

    std::vector<Explosion> _dynamites;
    BlocksCommunication* _blocksCommunication = nullptr;
};

}  // namespace vg
