// The Sandbox scene in a headless engine for scene tests: the null renderer, the game session (with
// its screen rays from the main camera for world buttons), and the mouse and keys a player uses.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridExtensions.h"
#include "game/control/input/ControlScheme.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemsList.h"
#include "scenes/GameSession.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/SceneBlocks.h"

namespace vg::test {

class SandboxPlay {
public:
    // The store stays installed until this play ends; the scene is composed and has run two frames.
    explicit SandboxPlay(ISettingsStore& store, bool touch = false) : SandboxPlay(store, Later) {
        Load(touch, 2);
    }
    // With sounds and an audio system, the player and the scene sound as in the game.
    SandboxPlay(ISettingsStore& store, bool touch, const GameSounds* sounds, AudioSystem* audio = nullptr)
        : session(engine, Options(store, audio, sounds != nullptr)) {
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
        Load(touch, 2);
    }
    // For a fixture that chooses the controls (or the scene's sounds) in the test: call Load then.
    enum LaterTag { Later };
    SandboxPlay(ISettingsStore& store, LaterTag) : session(engine, Options(store)) {
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
    }
    // Composes the scene and runs the given frames.
    void Load(bool touch, int frames) {
        session.Services().controls = touch ? ControlScheme::Touch : ControlScheme::KeyboardMouse;
        engine.Scenes().LoadScene("Sandbox");
        engine.RunFrames(frames);
    }
    ~SandboxPlay() {
        engine.Quit();  // quitting stores the play time
    }
    SandboxPlay(const SandboxPlay&) = delete;
    SandboxPlay& operator=(const SandboxPlay&) = delete;

    Scene& GetScene() { return engine.GetScene(); }
    Input& In() { return *engine.Context().input; }
    // What the analytics services of this play were told.
    const AnalyticsRecord& Analytics() const { return session.Record(); }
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
    GameSession session;

private:
    static GameSessionOptions Options(ISettingsStore& store, AudioSystem* audio = nullptr, bool sounds = false) {
        GameSessionOptions options;
        options.store = &store;
        options.audio = audio;
        options.sounds = sounds;
        return options;
    }
};

}  // namespace vg::test
