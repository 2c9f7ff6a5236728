#include "game/blocks/BlockTemplates.h"

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/blocks/Block.h"
#include "game/blocks/dynamite/DynamiteActivateView.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemTemplates.h"

namespace vg {

namespace {

TemplatePtr MakeItemBlockTemplate(const std::string& name, const IBlock* kind, Vector3Int size,
                                  TemplatePtr named) {
    if (!named)
        return MakeBlockTemplate(name, kind, size);
    // The named recipe knows its shape, not which item it is: its Block learns that here.
    return std::make_shared<const Template>(named->Name(), [named, kind](Scene& scene) {
        GameObject* root = named->InstantiateLocal(scene, nullptr);
        if (Block* block = root->GetComponent<Block>(); block && !block->Item())
            block->SetItem(kind);
        return root;
    });
}

}  // namespace

void RegisterBlockTemplates(ItemTemplates& templates) {
    templates.SetBlockRecipe(MakeItemBlockTemplate);
    templates.Register("bed", [](Scene& scene) {
        GameObject* bed = scene.CreateGameObject("Bed");
        bed->SetLayer(GameLayers::Blocks);
        bed->AddComponent<Block>(Vector3Int{2, 1, 1});
        // The grid view gives a bed no collider: the bed is solid through its own box.
        auto* box = bed->AddComponent<BoxCollider>();
        box->SetCenter({1.0f, 0.5f, 0.5f});
        box->SetSize({2.0f, 1.0f, 1.0f});
        return bed;
    });
    templates.Register("dynamite", DynamiteActivateView::Recipe());
}

}  // namespace vg
