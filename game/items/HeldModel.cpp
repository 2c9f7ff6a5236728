#include "game/items/HeldModel.h"

#include "engine/core/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

TemplatePtr MakeHeldModelTemplate(const std::string& itemId, const std::string& mesh,
                                  const std::string& material, bool block) {
    return std::make_shared<const Template>("hand/" + itemId, [mesh, material, block](Scene& scene) {
        GameObject* model = scene.CreateGameObject("HeldModel");
        // A block is a unit cube: a quarter of it fills the hand; tools are modelled near hand size.
        float size = block ? 0.25f : 0.6f;
        model->transform().SetLocalScale(Vector3(size, size, size));
        if (!block)
            model->transform().SetLocalRotation(Quaternion::Euler(0, -90, 0));
        model->AddComponent<MeshRenderer>(mesh, material);
        return model;
    });
}

}  // namespace vg
