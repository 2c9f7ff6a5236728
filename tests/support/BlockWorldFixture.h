// A small block world for tests: a headless engine with the null renderer, a handful of block kinds,
// an area box, the grid, its view, a recording health view and the communication over them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BoxGridAvailableArea.h"
#include "game/blocks/GridBlockDrawRule.h"
#include "game/blocks/GridView.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemsList.h"

namespace vg::test {

// Builds a block world without a window and lets tests place blocks, step frames and read back
// which health displays were asked for. TestItems creates and owns the item kinds, and BlockWorld
// passes its list and draw rule to the view, then joins grid, view and this spy in a
// BlocksCommunication. A placement goes from an item id through its block template to TryPlace,
// while drawing waits for Frame. The parts refer to one another, so their order of construction
// and destruction matters.
struct HealthViewSpy final : IBlockHealthView {
    struct Shown {
        int maxHealth, currentHealth;
        Vector3Int cell;
    };
    std::vector<Shown> shown;
    int disabled = 0;
    void Render(int maxHealth, int currentHealth, Vector3Int cell, Vector3) override {
        shown.push_back({maxHealth, currentHealth, cell});
    }
    void Disable() override { ++disabled; }
};

// Kinds: "stone" (10), "dirt" (5), "glass" (3, see-through), "bed" (2x1x1, draws itself),
// "door" (interactable, trigger, with a "Handle" object), "beam" (3x1x1); "pick" is not a block.
class TestItems {
public:
    // The door is made by hand because AddBlock creates plain BlockItems, and the pick because it
    // has no block to fill in.
    TestItems() {
        AddBlock("stone", 10);
        AddBlock("dirt", 5);
        AddBlock("glass", 3)->SetTransparent(true);
        AddBlock("bed", 20, {2, 1, 1});
        AddBlock("beam", 8, {3, 1, 1});
        auto door = std::make_unique<InteractableBlockItem>();
        Fill(*door, "door", 4, {1, 1, 1});
        door->SetTriggerCollider(true);
        door->SetInteractableObject(std::make_shared<const Template>(
            "handle", [](Scene& scene) { return scene.CreateGameObject("Handle"); }));
        _assets.push_back(std::move(door));
        auto pick = std::make_unique<PickItem>();
        pick->SetId("pick");
        pick->SetDigDelay(0.5f);
        pick->SetDamage(2);
        _assets.push_back(std::move(pick));

        // The list is given plain pointers, so the items must live as long as it does; _assets
        // owns them for that.
        std::vector<const Item*> items;
        for (const auto& a : _assets)
            items.push_back(a.get());
        list = ItemsList(items);
        list.Initialize();
        // Comes after the items are added, since Block throws for an id it can't find.
        drawRule = GridBlockDrawRule({&Block("bed")});
    }

    // An unknown id throws std::out_of_range. An id that isn't a block, such as "pick", throws
    // std::bad_cast from the reference cast.
    const BlockItem& Block(const std::string& id) const {
        for (const auto& a : _assets)
            if (a->Id() == id)
                return dynamic_cast<const BlockItem&>(*a);
        throw std::out_of_range(id);
    }
    // The type is written vg::Block because the method Block hides the plain name inside this
    // class.
    const vg::Block& BlockOf(const std::string& id) const {
        return *Block(id).BlockTemplate()->Inspect<vg::Block>();
    }

    ItemsList list;
    GridBlockDrawRule drawRule;

private:
    // Takes the base type so that it serves plain and interactable blocks alike. The template is
    // given the item's address, so the item must already be in its final place on the heap; moving
    // its unique_ptr later doesn't change that address.
    static void Fill(BlockItem& item, const std::string& id, int health, Vector3Int size) {
        item.SetId(id);
        item.SetMaxStack(64);
        item.SetHealth(health);
        item.SetMesh("cube");
        item.SetMaterial("block/" + id);
        item.SetBlockTemplate(MakeBlockTemplate(id, &item, size));
    }
    BlockItem* AddBlock(const std::string& id, int health, Vector3Int size = {1, 1, 1}) {
        auto item = std::make_unique<BlockItem>();
        Fill(*item, id, health, size);
        _assets.push_back(std::move(item));
        return static_cast<BlockItem*>(_assets.back().get());
    }
    std::vector<std::unique_ptr<Item>> _assets;
};

class BlockWorld {
public:
    // Each step needs the ones before it: the grid takes the area, and the communication takes the
    // finished grid and view.
    explicit BlockWorld(bool canRemoveStartUpBlocks = true, Vector3Int area = {2000, 2000, 2000}) {
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
        GameObject* areaObject = Scene().CreateGameObject("Area");
        this->area = areaObject->AddComponent<BoxGridAvailableArea>(area);
        grid = std::make_unique<BlockGrid>(this->area);
        view = std::make_unique<GridView>(Scene(), items.list, items.drawRule);
        blocks = std::make_unique<BlocksCommunication>(*grid, *view, health, canRemoveStartUpBlocks);
    }

    vg::Scene& Scene() { return engine.GetScene(); }

    // Places a player block of the kind at the floored cell of position.
    bool Place(const std::string& id, Vector3 position) {
        // A plain kind makes the cast null, so it is placed with no interactable object and no
        // trigger; "door" passes both. The starting health comes from the item, for example 10 for
        // "stone".
        const BlockItem& item = items.Block(id);
        const auto* interactable = dynamic_cast<const InteractableBlockItem*>(&item);
        return blocks->TryPlace(items.BlockOf(id), position, id, item.Health(), false, nullptr,
                                interactable ? interactable->InteractableObject() : nullptr,
                                interactable && interactable->TriggerCollider(), false);
    }
    // The cell's whole coordinates become the position, and flooring them gives the same cell
    // back.
    bool Place(const std::string& id, Vector3Int cell) { return Place(id, cell.ToVector3()); }

    // One frame: the view draws, destroyed objects go, the renderer records.
    void Frame() {
        // The view is updated by hand, and before the engine's frame, so that what it draws is
        // there for the renderer to record.
        view->Update(0);
        engine.RunFrame();
    }

    // Members are destroyed in reverse order, so blocks goes before the health view, view and grid
    // it was given, and those go before the items and the engine.
    Engine engine;
    RendererNull renderer;
    TestItems items;
    BoxGridAvailableArea* area = nullptr;
    std::unique_ptr<BlockGrid> grid;
    std::unique_ptr<GridView> view;
    HealthViewSpy health;
    std::unique_ptr<BlocksCommunication> blocks;
};

}  // namespace vg::test
