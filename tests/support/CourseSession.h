// A course scene test's world: the game's services with the touch controls, the settings in an
// SQLite file of a fresh folder, the localization in English, and every scene of the game registered.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/RectTransform.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/boot/LevelList.h"
#include "scenes/GameServices.h"
#include "scenes/GameSession.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/TempDir.h"

namespace vg::test {

class CourseSession {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    CourseSession()
        : store(SettingsStoreSqlite::Open(SettingsPath())),
          game(engine, Options(*store)),
          services(game.Services()),
          localization(game.GetLocalization()),
          levelList(game.Levels()),
          analyticsRecord(game.Record()) {
        localization.SetLanguage(Localization::English);
    }
    static GameSessionOptions Options(ISettingsStore& store) {
        GameSessionOptions options;
        options.store = &store;
        options.controls = ControlScheme::Touch;
        return options;
    }

    std::string SettingsPath() const { return (dir.Path() / "settings.db").string(); }
    Scene& GetScene() { return engine.GetScene(); }
    Input& In() { return engine.GetInput(); }

    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / Frame + 0.5f)); }
    // Runs frames until done() holds; answers the seconds it took, or a negative number past limit.
    float Until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t <= limit; t += Frame) {
            if (done())
                return t;
            engine.RunFrame();
        }
        return -1;
    }
    // A press and release on a widget, where a finger would touch it.
    void Tap(GameObject& widget, int finger = 4) {
        Vector2 at = widget.GetComponent<RectTransform>()->ScreenRect().Center();
        In().TouchBegan(finger, at);
        engine.RunFrame();
        In().TouchEnded(finger, at);
        engine.RunFrame();
    }
    // An input script kept in docs/.
    static std::string DocsScript(const std::string& name) { return AssetsDir() + "/../docs/" + name; }

    test::TempDir dir;
    std::unique_ptr<SettingsStoreSqlite> store;
    Engine engine;
    GameSession game;
    GameServices& services;
    Localization& localization;
    LevelList& levelList;
    AnalyticsRecord& analyticsRecord;
};

}  // namespace vg::test
