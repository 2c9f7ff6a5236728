/*
 * Gives a spawned object its item's look and uses two delayed calls, one to move it to the pick-up
 * layer and one to arm the stop on contact. Setup has to come before Initialize and Push, which
 * use the references and delay it stores.
 */
#include "game/items/dropped/DroppedItem.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace vg {

void DroppedItem::Setup(Rigidbody& body, MeshRenderer& meshRenderer, int pickUpLayer,
                        float enablePickUpTime) {
    _rigidbody = Ref<Rigidbody>(&body);
    _meshRenderer = Ref<MeshRenderer>(&meshRenderer);
    _pickUpLayer = pickUpLayer;
    _enablePickUpTime = enablePickUpTime;
}

void DroppedItem::Initialize(std::string id, const std::string& mesh, const std::string& material) {
    _id = std::move(id);
    if (MeshRenderer* renderer = _meshRenderer.Get()) {
        renderer->SetMesh(mesh);
        // The factor multiplies the current scale, so Initialize is meant to run once per object.
        renderer->SetMaterial(material);
        // Tools and ores are modelled thin; at a block's scale they would be hard to see lying there.
        if (mesh != "cube")
            renderer->transform().SetLocalScale(renderer->transform().LocalScale() * ModelScale);
    }
    Invoke([this] { gameObject().SetLayer(_pickUpLayer); }, _enablePickUpTime);
}

void DroppedItem::Push(Vector3 direction, float force) {
    if (Rigidbody* body = _rigidbody.Get())
        body->AddForce(direction * force, ForceMode::VelocityChange);
    // With pushes at 0 s and 0.6 s, the first timer fires holding 1 while the counter is 2 and
    // does nothing; the second arms the stop at 1.6 s.
    int timer = ++_throwTimer;
    Invoke(
        [this, timer] {
            if (timer == _throwTimer)
                _isThrown = true;
        },
        ThrowSeconds);
}

void DroppedItem::OnCollisionEnter(const Collision&) {
    if (!_isThrown)
        return;
    if (Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(Vector3(0, 0, 0));
        body->SetAngularVelocity(Vector3(0, 0, 0));
    }
    _isThrown = false;
}

}  // namespace vg
