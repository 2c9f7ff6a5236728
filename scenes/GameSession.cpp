/*
 * Builds the objects the scenes share, then lends them out as raw pointers through the engine's
 * context, the audio and save facades, and the GameServices struct passed to the scene builders.
 * The session keeps ownership, so the destructor first waits for the analytics thread, then clears
 * the scene, then takes the lent pointers back before the members are destroyed.
 */
#include "scenes/GameSession.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Assets.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/frame/audio/EnableAudio.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/PauseAudio.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/services/TotalTimer.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg {

namespace {

// Gives null when the caller brought a store, so a memory store exists only when it is needed.
std::unique_ptr<SettingsStoreMemory> StoreUnless(ISettingsStore* given) {
    return given ? nullptr : std::make_unique<SettingsStoreMemory>();
}

}  // namespace

// Members are built in the order the header declares them: _store reads _ownStore, and both
// analytics services take _record, so those must stay declared first.
GameSession::GameSession(Engine& engine, GameSessionOptions options)
    : _engine(engine),
      _ownStore(StoreUnless(options.store)),
      _store(options.store ? options.store : _ownStore.get()),
      _audio(options.audio),
      _sounds(options.sounds ? std::make_unique<GameSounds>() : nullptr),
      _levelList(engine.Scenes()),
      _localization(AssetPath("localization")),
      _record(options.analyticsLog),
      _secondAnalytics(_record, engine.MainThread(), options.analyticsAnswer),
      _mobileAnalytics(_record),
      // A damaged skins file fails the session at once, naming the file and entry.
      _skins(SkinCatalogue::Load(SkinCatalogue::DefaultPath())) {
    SaveFacade::UseStore(_store);
    // Total play time is counted per run: a session starts it afresh and takes it away at the end.
    TotalTimer::ForgetSharedTimer();
    // Without audio the context and the facades are left as they are, and the destructor skips
    // them too.
    if (_audio) {
        engine.Context().audio = _audio;
        EnableAudio::UseAudio(_audio);
        PauseAudio::UseAudio(_audio);
    }
    engine.Context().localization = &_localization;
    // Clicks on world-space canvases need a ray from the main camera.
    engine.Events().SetScreenRay([&engine](Vector2 point, Vector3& origin, Vector3& direction) {
        // The camera is looked up for every ray, because the scene may have changed since the last
        // one.
        Camera* camera = Camera::Main(engine.GetScene());
        if (!camera)
            return false;
        Ray ray = camera->ScreenPointToRay(point);
        origin = ray.origin;
        direction = ray.direction;
        return true;
    });

    _services.engine = &engine;
    _services.levelList = &_levelList;
    _services.localization = &_localization;
    _services.analyticsRecord = &_record;
    _services.secondAnalytics = &_secondAnalytics;
    _services.mobileAnalytics = &_mobileAnalytics;
    _services.items = &_items;
    _services.sounds = _sounds.get();
    _services.skins = &_skins;
    // Needs _sounds and _skins, which the initialiser list has already built; the sounds pointer
    // may be null.
    _services.playerTemplate = scenes::MakePlayerTemplate(_sounds.get(), &_skins);
    _services.controls = options.controls;
    if (options.sceneCatalogue)
        scenes::RegisterAll(_services);
}

GameSession::~GameSession() {
    // The dependency check may still be running on its thread.
    _secondAnalytics.Join();
    // The scene goes while the services it borrowed are still alive.
    _engine.GetScene().Clear();
    _engine.Events().SetScreenRay(nullptr);
    // Cleared only if it is still this session's own, so a replacement set meanwhile stays in
    // place.
    if (_engine.Context().localization == &_localization)
        _engine.Context().localization = nullptr;
    if (_audio) {
        if (_engine.Context().audio == _audio)
            _engine.Context().audio = nullptr;
        EnableAudio::UseAudio(nullptr);
        PauseAudio::UseAudio(nullptr);
    }
    SaveFacade::UseStore(nullptr);
    TotalTimer::ForgetSharedTimer();
}

}  // namespace vg
