// The BedWars scene in a headless engine for scene tests: the null renderer, screen rays from the
// main camera, the game's services with every scene registered, and the player's keys and mouse.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/bedwars/BedWarsRoot.h"
#include "game/bedwars/BedWarsTeam.h"
#include "game/bedwars/BedWarsUserInterface.h"
#include "game/bedwars/IBedWarsTeamList.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/settings/SaveFacade.h"
#include "scenes/BedWarsScene.h"
#include "scenes/GameSession.h"
#include "scenes/SceneCatalogue.h"

namespace vg::test {

class BedWarsPlay {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    // The scene is composed and has run two frames.
    // botsPlay false: the bots stand at their spawns, uncomposed.
    explicit BedWarsPlay(bool touch = false, bool botsPlay = true) : _session(engine, Options(store, touch)) {
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
        if (botsPlay) {
            engine.Scenes().LoadScene(scenes::BedWarsScene);
        } else {
            engine.Scenes().Register("StandingBots", [this](Scene& s) {
                scenes::BuildBedWarsScene(s, _session.Services(), scenes::BedWarsSceneOptions{false});
            });
            engine.Scenes().LoadScene("StandingBots");
        }
        engine.RunFrames(2);
    }
    BedWarsPlay(const BedWarsPlay&) = delete;
    BedWarsPlay& operator=(const BedWarsPlay&) = delete;

    Scene& GetScene() { return engine.GetScene(); }
    // What the analytics services of this match were told.
    const AnalyticsRecord& Analytics() const { return _session.Record(); }
    Input& In() { return *engine.Context().input; }
    BedWarsRoot& Root() { return *GetScene().FindObjectOfType<BedWarsRoot>(); }
    IBedWarsTeamList& Teams() { return *Root().TeamList(); }
    BedWarsUserInterface& Interface() { return *GetScene().FindObjectOfType<BedWarsUserInterface>(); }
    // The teams in the map's order: the player's first.
    std::vector<BedWarsTeam*> TeamsInOrder() {
        std::vector<BedWarsTeam*> teams;
        for (const char* name : {"Red", "Blue", "Green", "Yellow"})
            if (GameObject* island = GetScene().Find(std::string("Island ") + name))
                teams.push_back(island->GetComponent<BedWarsTeam>());
        return teams;
    }
    // The first team's one member.
    CombatCharacter& Player() { return Member(0); }
    CombatCharacter& Member(int team) {
        return *dynamic_cast<CombatCharacter*>(TeamsInOrder()[static_cast<size_t>(team)]->Members().at(0));
    }

    // Breaks a team's bed by damage through the blocks' door, as a pick would.
    void BreakBed(BedWarsTeam& team) {
        Vector3 cell = team.Bed()->transform().Position() + Vector3(0.5f, 0.5f, 0.5f);
        Root().GetBlocksCommunication()->ApplyDamage(cell, 100000);
        engine.RunFrame();
    }
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / Frame + 0.5f)); }
    // Frames until done() holds; the seconds it took, or a negative number past the limit.
    float Until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t <= limit; t += Frame) {
            if (done())
                return t;
            engine.RunFrame();
        }
        return -1;
    }
    // An interface element by name, shown or hidden.
    GameObject& Widget(const std::string& name) {
        for (RectTransform* rect : GetScene().FindObjectsOfType<RectTransform>(true))
            if (rect->gameObject().Name() == name)
                return rect->gameObject();
        throw std::runtime_error("no widget " + name);
    }
    bool Shown(const std::string& name) { return Widget(name).ActiveInHierarchy(); }
    Button* FindButton(const std::string& name) {
        for (Button* b : GetScene().FindObjectsOfType<Button>())
            if (b->gameObject().Name() == name && b->gameObject().ActiveInHierarchy())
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
    void Click(const std::string& button) {
        Button* b = FindButton(button);
        ASSERT_NE(b, nullptr) << "no button " << button << " is shown";
        ClickAt(b->GetComponent<RectTransform>()->ScreenRect().Center());
    }

    Engine engine;
    RendererNull renderer;
    SettingsStoreMemory store;

private:
    static GameSessionOptions Options(ISettingsStore& store, bool touch) {
        GameSessionOptions options;
        options.store = &store;
        options.controls = touch ? ControlScheme::Touch : ControlScheme::KeyboardMouse;
        return options;
    }
    GameSession _session;
};

}  // namespace vg::test
