// The Sandbox scene in a headless engine for scene tests: the null renderer, screen rays from the
// main camera for world buttons, the game's services, and the mouse and keys a player uses.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridExtensions.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemsList.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/SceneBlocks.h"
#include "tests/support/TestGameServices.h"

namespace vg::testing {

class SandboxPlay {
public:
    // The store stays installed until this play ends; the scene is composed and has run two frames.
    explicit SandboxPlay(ISettingsStore& store, bool touch = false) : _services(engine) {
        SaveFacade::UseStore(&store);
        _services.services.controls = touch ? ControlScheme::Touch : ControlScheme::KeyboardMouse;
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
        engine.Events().SetScreenRay([this](Vector2 point, Vector3& origin, Vector3& direction) {
            Camera* camera = Camera::Main(engine.GetScene());
            if (!camera)
                return false;
            Ray ray = camera->ScreenPointToRay(point);
            origin = ray.origin;
            direction = ray.direction;
            return true;
        });
        engine.Scenes().Register("Sandbox",
                                 [this](Scene& s) { scenes::BuildSandboxScene(s, _services.services); });
        engine.Scenes().LoadScene("Sandbox");
        engine.RunFrames(2);
    }
    ~SandboxPlay() {
        engine.Quit();  // quitting stores the play time
        SaveFacade::UseStore(nullptr);
    }
    SandboxPlay(const SandboxPlay&) = delete;
    SandboxPlay& operator=(const SandboxPlay&) = delete;

    Scene& GetScene() { return engine.GetScene(); }
    Input& In() { return *engine.Context().input; }
    // What the analytics services of this play were told.
    const AnalyticsRecord& Analytics() const { return _services.record; }
    BlocksCommunication& Blocks() {
        return *GetScene().FindObjectOfType<BlocksRoot>()->GetBlocksCommunication();
    }
    const ItemsList& Items() { return GetScene().FindObjectOfType<scenes::SceneItems>()->Items(); }

    // Places a block as a saved build would, with its interactable object.
    void PlaceBlock(const std::string& id, Vector3Int cell) {
        const IItem* item = nullptr;
        const IBlock* block = nullptr;
        ASSERT_TRUE(Items().TryGetItemById(id, item) && ItemExtensions::TryConvertTo(item, block)) << id;
        TemplatePtr interactable;
        bool trigger = false;
        if (const IInteractableBlock* i = nullptr; ItemExtensions::TryConvertTo(item, i)) {
            interactable = i->InteractableObject();
            trigger = i->TriggerCollider();
        }
        ASSERT_TRUE(Blocks().TryPlaceAtCell(*block->BlockTemplate()->Inspect<Block>(), cell, id,
                                            block->Health(), false, nullptr, interactable, trigger, false))
            << id << " at " << cell;
    }

    // The active button of that name, or null.
    Button* FindButton(const std::string& name) {
        for (Button* b : GetScene().FindObjectsOfType<Button>())
            if (b->gameObject().Name() == name)
                return b;
        return nullptr;
    }
    void ClickAt(Vector2 at) {
        In().MoveMouseTo(at);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }
    // Clicks the middle of a shown interface button; fails the test when there is none.
    void Click(const std::string& button) {
        Button* b = FindButton(button);
        ASSERT_NE(b, nullptr) << "no button " << button << " is shown";
        ClickAt(b->GetComponent<RectTransform>()->ScreenRect().Center());
    }
    // Clicks the middle of any shown interface element of that name (a toggle, a slider).
    void ClickElement(const std::string& name) {
        for (RectTransform* rect : GetScene().FindObjectsOfType<RectTransform>())
            if (rect->gameObject().Name() == name) {
                ClickAt(rect->ScreenRect().Center());
                return;
            }
        ADD_FAILURE() << "no element " << name << " is shown";
    }
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }

    Engine engine;
    RendererNull renderer;

private:
    TestGameServices _services;
};

}  // namespace vg::testing
