/*
 * Assembles the data of a block world in steps. SceneItems comes first, since it gives access to
 * the loaded catalogue from which block kinds and the draw rule are taken. Level boxes or plain
 * cells are then turned into kinds by id, and AddSceneBlocks registers the cells with a GridSetup.
 * MakeBlockWorldParts gathers the area, set-up, rule and health bar into BlocksRoot::Parts, and
 * AddPlayerBuilding later fills in the fields that depend on the player. Bad ids surface as
 * DataError while the scene is being built, not during play.
 */
#include "scenes/parts/SceneBlocks.h"

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/render/IRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlockAnimator.h"
#include "game/blocks/BoxGridAvailableArea.h"
#include "game/blocks/GridBlockDrawRule.h"
#include "game/blocks/GridSetup.h"
#include "game/blocks/LockForPlaceBlocks.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/combat/weapons/WeaponTemplates.h"
#include "game/control/camera/CameraMovement.h"
#include "game/courses/CourseLayout.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/components/DestroyParticleSystem.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Item.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"
#include "scenes/parts/GameItems.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/PlayerWeapons.h"

namespace vg::scenes {

// Constructor and destructor are defined here because the header only declares GameItems, and
// destroying the owned pointer needs the complete type.
SceneItems::SceneItems() = default;
SceneItems::~SceneItems() = default;

// Without a shared catalogue the component creates and owns one; with a shared one it only borrows
// it, so the shared object must outlive this component. Either way _items is the single pointer
// that the accessors read.
SceneItems* SceneItems::Load(Scene& scene, GameItems* shared) {
    auto* items = scene.CreateGameObject("Items")->AddComponent<SceneItems>();
    if (!shared) {
        items->_own = std::make_unique<GameItems>();
        shared = items->_own.get();
    }
    shared->EnsureLoaded();
    items->_items = shared;
    // Whatever the scene's grid, shop, inventory or generators may show is textured behind the
    // loading bar, so no frame pays for it later.
    if (IRenderer* renderer = scene.Context().renderer) {
        // The set keeps each material name once: three items that share a material lead to one
        // PrepareMaterial call. Items without a material are left out, and a scene without a
        // renderer skips the whole step.
        std::set<std::string> materials;
        for (const Item* item : shared->Catalogue().itemsList.Items())
            if (item && !item->Material().empty())
                materials.insert(item->Material());
        for (const std::string& material : materials)
            renderer->PrepareMaterial(material);
    }
    return items;
}

// Like the other accessors, throws until Load has set _items, so a component added by hand is not
// usable.
ItemsList& SceneItems::Items() {
    if (!_items)
        throw InvalidOperationException("Need initialize");
    return _items->Catalogue().itemsList;
}

const GridBlockDrawRule& SceneItems::DrawRule() const {
    if (!_items)
        throw InvalidOperationException("Need initialize");
    return _items->DrawRule();
}

const ItemCatalogue& SceneItems::Catalogue() const {
    if (!_items)
        throw InvalidOperationException("Need initialize");
    return _items->Catalogue();
}

const IBlock& SceneItems::BlockKind(const std::string& itemId) const {
    const IItem* item = nullptr;
    const IBlock* block = nullptr;
    const ItemCatalogue& catalogue = Catalogue();
    // The conversion runs only when the id was found, so item is set by then. An unknown id and an
    // item that is no block end in the same error.
    if (!catalogue.itemsList.TryGetItemById(itemId, item) || !ItemExtensions::TryConvertTo(item, block))
        throw DataError("No block kind '" + itemId + "' in " + catalogue.source);
    return *block;
}

const IBlock& LevelBoxKind(const SceneItems& items, const std::string& source, size_t index,
                           const std::string& itemId) {
    // Only the DataError is reworded, so box 3 of a file reads as the file name, then boxes[3],
    // then the catalogue's own message. An InvalidOperationException from an unloaded catalogue
    // passes through unchanged, since the level file is not at fault there.
    try {
        return items.BlockKind(itemId);
    } catch (const DataError& e) {
        throw DataError(source + ": boxes[" + std::to_string(index) + "]: " + e.what());
    }
}

// The order of the boxes matters, because a later box is filled over the cells of an earlier one.
CellLayout PaintLevelBoxes(const std::vector<CourseBox>& boxes, const std::string& source,
                           const SceneItems& items) {
    CellLayout cells;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const CourseBox& box = boxes[i];
        // The returned kind is not used; the call is made for its exception, before the cells are
        // touched. An empty id means carving and has no kind to look up, so checking it would
        // reject a valid box.
        if (!box.block.empty())
            LevelBoxKind(items, source, i, box.block);
        cells.Fill(box.from, box.to, box.block);
    }
    return cells;
}

// Cells receive the address of the catalogue's own kind, not a copy, so the catalogue has to live
// as long as the set-up uses them.
GridSetup* AddSceneBlocks(Scene& scene, const SceneItems& items,
                          const std::vector<std::pair<Vector3Int, std::string>>& blocks) {
    GameObject* parent = scene.CreateGameObject("SceneBlocks");
    auto* setup = parent->AddComponent<GridSetup>();
    // Plain one-cell blocks: the grid and its view hold everything they need, so none gets an object.
    for (const auto& [cell, itemId] : blocks)
        setup->AddBlock(cell, &items.BlockKind(itemId));
    return setup;
}

namespace {

// The bar over a block being dug: a small world-space canvas, hidden until a hit.
void AddHealthBar(Scene& scene, BlocksRoot::Parts& parts) {
    Canvas* bar = ui::CreateWorldCanvas(scene, "BlockHealth", Vector2(100, 14));
    // The canvas is laid out in 100 by 14 units, and the scale of 0.01 makes it 1 by 0.14 in the
    // world, as wide as one cell.
    bar->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    Image* back = ui::CreateImage("Back", bar->gameObject(), Color(0, 0, 0, 0.6f));
    back->GetRectTransform()->Stretch();
    Image* fill = ui::CreateImage("Fill", bar->gameObject(), Color::FromRgb(90, 220, 90));
    // A margin of 2 on each side leaves 96 by 10 for the fill, so the dark back shows as a frame.
    fill->GetRectTransform()->Stretch(2, 2, 2, 2);
    fill->SetType(ImageType::Filled);
    bar->gameObject().SetActive(false);
    parts.healthViewRoot = &bar->gameObject();
    parts.blockHealth = fill;

    // Each dig knocks a few chips off the block; the view tints them in the block's colour.
    parts.breakingEffect = std::make_shared<const Template>("BlockChips", [](Scene& s) {
        // Uses the scene handed to it and captures nothing, so the template does not depend on the
        // scene or the parts it was made with.
        GameObject* chips = s.CreateGameObject("BlockChips");
        auto* burst = chips->AddComponent<ParticleSystem>();
        ParticleSystem::Settings settings;
        settings.burstCount = 10;
        settings.speed = 2.2f;
        settings.lifetime = 0.45f;
        settings.lifetimeJitter = 0.15f;
        settings.size = 0.09f;
        burst->SetSettings(settings);
        chips->AddComponent<DestroyParticleSystem>(burst);
        return chips;
    });
}

// A box of thin dark edges with a faint fill; its pivot is the cell's minimum corner, so scaling
// it to a block's size frames the block.
OutlineBlockView* AddOutline(Scene& scene) {
    GameObject* box = scene.CreateGameObject("BlockOutline");
    const float t = 0.04f;
    const Color edge(0.05f, 0.05f, 0.05f, 0.9f);
    // For each axis, a and b run over the four corners of the other two directions, which gives
    // the twelve edges of a cube.
    for (int axis = 0; axis < 3; ++axis)
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                Vector3 centre, size;
                float u = static_cast<float>(a), v = static_cast<float>(b);
                if (axis == 0) {
                    centre = {0.5f, u, v};
                    // The extra t lengthens the bar by half its thickness at both ends, so that
                    // bars close the corners. With axis 0, a = 1 and b = 0 the centre is (0.5, 1,
                    // 0), the size (1.04, 0.04, 0.04), and the bar runs from -0.02 to 1.02.
                    size = {1 + t, t, t};
                } else if (axis == 1) {
                    centre = {u, 0.5f, v};
                    size = {t, 1 + t, t};
                } else {
                    centre = {u, v, 0.5f};
                    size = {t, t, 1 + t};
                }
                GameObject* bar = scene.CreateGameObject("Edge");
                bar->transform().SetParent(&box->transform(), false);
                bar->transform().SetLocalPosition(centre);
                bar->transform().SetLocalScale(size);
                bar->AddComponent<MeshRenderer>("cube", "", edge);
            }
    GameObject* fill = scene.CreateGameObject("Fill");
    fill->transform().SetParent(&box->transform(), false);
    fill->transform().SetLocalPosition({0.5f, 0.5f, 0.5f});
    // Slightly larger than the cell, so the fill lies 0.005 outside a block's faces and does not
    // flicker against them, yet stays within the 0.02 by which the edges stand out.
    fill->transform().SetLocalScale({1.01f, 1.01f, 1.01f});
    fill->AddComponent<MeshRenderer>("cube", "", Color(1, 1, 1, 0.18f));
    return box->AddComponent<OutlineBlockView>();
}

}  // namespace

// Leaves the player's fields of the parts untouched; AddPlayerBuilding sets those.
BlocksRoot::Parts MakeBlockWorldParts(Scene& scene, SceneItems& items, GridSetup& setup, Vector3Int areaSize,
                                      bool canRemoveStartUpBlocks) {
    BlocksRoot::Parts parts;
    parts.gridAvailableArea =
        scene.CreateGameObject("BlockArea")->AddComponent<BoxGridAvailableArea>(areaSize);
    parts.gridSetup = &setup;
    parts.blockDrawRule = &items.DrawRule();
    parts.canRemoveStartUpBlocks = canRemoveStartUpBlocks;
    AddHealthBar(scene, parts);
    return parts;
}

BlocksRoot* AddBlocksRoot(Scene& scene, GameObject& roots, SceneItems& items, GridSetup& setup,
                          Vector3Int areaSize, bool canRemoveStartUpBlocks) {
    auto* root = roots.AddComponent<BlocksRoot>();
    root->Setup(MakeBlockWorldParts(scene, items, setup, areaSize, canRemoveStartUpBlocks));
    return root;
}

PlayerBlockParts AddPlayerBuilding(Scene& scene, const PlayerParts& player, BlocksRoot& root,
                                   const GameSounds* sounds) {
    // This is a copy, so the player's pieces reach the root only through the second Setup below,
    // which hands back the earlier parts along with them.
    BlocksRoot::Parts parts = root.GetParts();
    PlayerBlockParts out = AddPlayerBuilding(scene, player, parts, sounds);
    root.Setup(std::move(parts));
    return out;
}

// player.player and player.cameraMovement must be set, since both are dereferenced without a
// check. A null animator or null sounds are allowed.
PlayerBlockParts AddPlayerBuilding(Scene& scene, const PlayerParts& player, BlocksRoot::Parts& parts,
                                   const GameSounds* sounds) {
    PlayerBlockParts out;
    GameObject& body = *player.player;
    // A child's local offset is turned by its parent. Applying the inverse first cancels that, so
    // a body placed with a yaw of 90 degrees still gets its lock box offset along the world's
    // axes.
    Quaternion unturn = Quaternion::Inverse(body.transform().Rotation());

    // The body is 0.6 wide and 1.8 tall: a box of 2 x 3 x 2 cells from half a cell below and behind
    // its feet covers every cell it can overlap, wherever it stands.
    GameObject* lockObject = scene.CreateGameObject("BlockLock");
    lockObject->transform().SetParent(&body.transform(), false);
    // The body's origin is at half its height, so for 1.8 the feet are at -0.9 and the box starts
    // at -1.0, a tenth below them.
    lockObject->transform().SetLocalPosition(unturn * Vector3(-0.5f, -PlayerHeight * 0.5f - 0.1f, -0.5f));
    auto* lock = lockObject->AddComponent<LockForPlaceBlocks>(Vector3Int(2, 3, 2));

    // Bridging starts from the middle of the cell under the feet.
    GameObject* placePoint = scene.CreateGameObject("BlockPlacePoint");
    placePoint->transform().SetParent(&body.transform(), false);
    // Half a cell below the feet, at -1.4 for a height of 1.8. The offset is purely vertical, so
    // yaw does not move it and no unturning is needed.
    placePoint->transform().SetLocalPosition(Vector3(0, -PlayerHeight * 0.5f - 0.5f, 0));
    out.placePoint = &placePoint->transform();

    // The swing plays on a hands layer over the walk.
    if (Animator* animator = player.animator) {
        // The base layer has to come first, or the hands layer would take index 0 of an empty
        // animator. An animator that already has a layer at the hands index keeps it.
        if (animator->LayerCount() == 0)
            animator->AddLayer("Base Layer", "Idle");
        if (animator->LayerCount() <= BlockAnimator::HandsLayerIndex)
            animator->AddLayer("Hands", "Empty", 0);
    }
    BlockAnimator::Settings swing;
    swing.animator = player.animator;
    // The pose is what makes the swing seen, on the body's arm and on the first-person hands.
    swing.handAnimator = AddPlayerSwing(player);
    swing.root = &body;
    out.animator = body.AddComponent<BlockAnimator>(swing);
    // Without sounds the source is still added, with no clip, so placeSound is never null.
    auto* audio = body.AddComponent<AudioSource>(sounds ? sounds->Clip(Sounds::Place) : nullptr);
    out.placeSound = body.AddComponent<SoundSource>(audio);

    parts.blockPlacePoint = out.placePoint;
    // The rotator turns with the view: its yaw orients bridging.
    Transform* rotator = player.cameraMovement->transform().Find("CameraRotator");
    // Falls back to the camera movement's own transform when it has no such child, so the pivot is
    // set in both cases.
    parts.cameraPivot = rotator ? rotator : &player.cameraMovement->transform();
    parts.character = &body.transform();
    parts.lockForPlaceBlocks = lock;
    parts.outlineBlockView = AddOutline(scene);
    parts.placeBlock = LayerMask::Of(GameLayers::Blocks);
    parts.blockAnimator = out.animator;
    parts.cameraMovement = player.cameraMovement;
    parts.blockPlaceSoundSource = out.placeSound;
    return out;
}

}  // namespace vg::scenes
