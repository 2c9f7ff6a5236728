/*
 * Assembles a block grid, its drawn view and a health bar from one item catalogue, and puts blocks
 * into the grid by item id. Build has to run first, because Place uses the catalogue and the
 * communication object without checking them; Items throws before Build, and Update simply
 * returns. After that, each frame moves the view and the bar on by the same time step.
 */
#include "scenes/SceneBlockWorld.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlockHealthView.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BoxGridAvailableArea.h"
#include "game/blocks/GridBlockDrawRule.h"
#include "game/blocks/GridView.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"

namespace vg::scenes {

// Constructor and destructor are defined here because the header only forward declares the types
// held by unique_ptr, and destroying those pointers needs the complete types.
SceneBlockWorld::SceneBlockWorld() = default;
SceneBlockWorld::~SceneBlockWorld() = default;

void SceneBlockWorld::Build(Vector3Int areaSize, bool canRemoveStartUpBlocks) {
    _templates = ItemTemplates::Default();
    _catalogue = ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), _templates->Lookup());
    _catalogue->itemsList.Initialize();
    // The order of these steps matters: the rule reads the loaded catalogue, the view takes the
    // item list and the rule by reference, and the communication object comes last because it
    // takes the grid, the view and the bar.
    _drawRule = std::make_unique<GridBlockDrawRule>(_catalogue->blocksWithoutDrawing);

    GameObject* areaObject = scene().CreateGameObject("BlockArea");
    areaObject->transform().SetParent(&transform(), false);
    _grid = std::make_unique<BlockGrid>(areaObject->AddComponent<BoxGridAvailableArea>(areaSize));
    _view = std::make_unique<GridView>(scene(), _catalogue->itemsList, *_drawRule);

    // The bar over a block being dug: a small world-space canvas, hidden until a hit.
    Canvas* bar = ui::CreateWorldCanvas(scene(), "BlockHealth", Vector2(100, 14));
    // At this scale the 100 by 14 canvas measures 1 by 0.14 world units.
    bar->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    Image* back = ui::CreateImage("Back", bar->gameObject(), Color(0, 0, 0, 0.6f));
    back->GetRectTransform()->Stretch();
    Image* fill = ui::CreateImage("Fill", bar->gameObject(), Color::FromRgb(90, 220, 90));
    fill->GetRectTransform()->Stretch(2, 2, 2, 2);
    fill->SetType(ImageType::Filled);
    bar->gameObject().SetActive(false);
    _health = std::make_unique<BlockHealthView>(&bar->gameObject(), fill, nullptr);
    _blocks = std::make_unique<BlocksCommunication>(*_grid, *_view, *_health, canRemoveStartUpBlocks);
}

bool SceneBlockWorld::Place(Vector3Int cell, const std::string& itemId) {
    const IItem* item = nullptr;
    const IBlock* block = nullptr;
    // An id missing from the list and an item that is not a block end in the same error.
    if (!_catalogue->itemsList.TryGetItemById(itemId, item) || !ItemExtensions::TryConvertTo(item, block))
        throw DataError("No block kind '" + itemId + "' in " + _catalogue->source);
    // The shape stays null both for a block with no template and for a template holding no Block.
    const Block* shape = block->BlockTemplate() ? block->BlockTemplate()->Inspect<Block>() : nullptr;
    if (!shape)
        throw DataError("Block kind '" + itemId + "' has no block template");
    return _blocks->TryPlaceAtCell(*shape, cell, itemId, block->Health(), false, nullptr, nullptr, false,
                                   true);
}

ItemsList& SceneBlockWorld::Items() {
    if (!_catalogue)
        throw InvalidOperationException("Need initialize");
    return _catalogue->itemsList;
}

void SceneBlockWorld::Update() {
    // Testing _view covers _health too, since Build makes both.
    if (!_view)
        return;
    float dt = scene().Context().time->DeltaTime();
    _view->Update(dt);
    _health->Update(dt);
}

}  // namespace vg::scenes
