// An item lying in the world: shows the item's mesh, flies freely for a second after a push and is
// stopped dead by its first contact after that; collectable once it moves to the pick-up layer.
#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Rigidbody;
class MeshRenderer;

class DroppedItem final : public Behaviour {
public:
    static constexpr float ThrowSeconds = 1;
    // How much larger than a block's display an item model is shown.
    static constexpr float ModelScale = 2;

    // Scene data of the template.
    void Setup(Rigidbody& body, MeshRenderer& meshRenderer, int pickUpLayer, float enablePickUpTime = 1);

    // Shows the mesh and starts the pick-up timer.
    void Initialize(std::string id, const std::string& mesh, const std::string& material);
    // A velocity change of direction * force; restarts the one-second throw timer.
    void Push(Vector3 direction, float force);

    const std::string& Id() const { return _id; }
    bool IsThrown() const { return _isThrown; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<Rigidbody> _rigidbody;
    Ref<MeshRenderer> _meshRenderer;
    int _pickUpLayer = 0;
    float _enablePickUpTime = 1;
    bool _isThrown = false;
    // Only the latest throw timer may set _isThrown.
    int _throwTimer = 0;
    std::string _id;
};

}  // namespace vg
