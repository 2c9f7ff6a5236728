// One running game: builds what every scene shares (the level list, the localization, the
// analytics stand-ins, the item catalogue, the sounds, the skin lists and the dressed player
// template) and installs the process-wide pieces (the settings store behind SaveFacade, the audio
// facades, screen rays from the main camera, the engine's localization, the scene catalogue) when
// built; takes them out again when it goes. The app builds one per run and every test harness one per test.
#pragma once

#include <memory>
#include <string>

#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Localization.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/boot/LevelList.h"
#include "game/skins/SkinCatalogue.h"
#include "scenes/GameServices.h"
#include "scenes/parts/GameItems.h"

namespace vg {

class AudioSystem;
class Engine;
class GameSounds;
class ISettingsStore;
class SettingsStoreMemory;

struct GameSessionOptions {
    // Borrowed, and must outlive the session; without one the session keeps settings in memory.
    ISettingsStore* store = nullptr;
    // Borrowed; without one the audio facades stay empty.
    AudioSystem* audio = nullptr;
    ControlScheme controls = ControlScheme::KeyboardMouse;
    // Where the analytics stand-ins write what each service would receive; empty keeps it in memory.
    std::string analyticsLog;
    DependencyStatus analyticsAnswer = DependencyStatus::Available;
    // Synthesises the game's sound clips for the player and the scenes (the app, and sound tests).
    bool sounds = false;
    // Registers every scene of the game with the engine's scene manager.
    bool sceneCatalogue = true;
};

class GameSession {
public:
    // The engine must outlive the session.
    explicit GameSession(Engine& engine, GameSessionOptions options = {});
    // Clears the engine's scene first, so that no scene outlives what it borrowed from here.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameServices& Services() { return _services; }
    ISettingsStore& Store() { return *_store; }
    LevelList& Levels() { return _levelList; }
    Localization& GetLocalization() { return _localization; }
    AnalyticsRecord& Record() { return _record; }
    const AnalyticsRecord& Record() const { return _record; }
    SecondAnalyticsService& SecondAnalytics() { return _secondAnalytics; }
    MobileAnalyticsService& MobileAnalytics() { return _mobileAnalytics; }
    scenes::GameItems& Items() { return _items; }
    const SkinCatalogue& Skins() const { return _skins; }
    // Null unless the options asked for sounds.
    const GameSounds* Sounds() const { return _sounds.get(); }

private:
    Engine& _engine;
    std::unique_ptr<SettingsStoreMemory> _ownStore;
    ISettingsStore* _store;
    AudioSystem* _audio;
    std::unique_ptr<GameSounds> _sounds;
    scenes::GameItems _items;
    LevelList _levelList;
    Localization _localization;
    AnalyticsRecord _record;
    SecondAnalyticsService _secondAnalytics;
    MobileAnalyticsService _mobileAnalytics;
    SkinCatalogue _skins;
    GameServices _services;
};

}  // namespace vg
