// A course scene around any layout with the player found, for scene tests that drive it with
// scripted keys, mouse and touches.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/RectTransform.h"
#include "game/control/camera/CameraMovement.h"
#include "game/courses/CourseLayout.h"
#include "scenes/CourseScenes.h"
#include "scenes/GameServices.h"
#include "scenes/GameSession.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::test {

// Sets up a game session with settings in memory, builds a course scene from a layout given by the
// test, and finds the player in it. Build has to run before the helpers that read the player or
// the camera, because it fills in the player's parts. After that a test feeds input through In,
// advances time with Seconds, and reads the position, the view direction or a control's rectangle.
class CourseFixture {
public:
    // With an audio system the session synthesises the game's sounds and plays them through it.
    explicit CourseFixture(ControlScheme controls, AudioSystem* audio = nullptr)
        : session(engine, Options(store, controls, audio)), services(session.Services()) {
        // Keeps the two inputs apart, so a scripted mouse doesn't also count as a finger.
        engine.GetInput().SetMouseActsAsTouch(false);
    }
    // Static because it runs in the constructor's initializer list, before the session exists. The
    // store is kept by pointer, and sounds are on only when an audio system is given.
    static GameSessionOptions Options(ISettingsStore& store, ControlScheme controls, AudioSystem* audio) {
        GameSessionOptions options;
        options.store = &store;
        options.controls = controls;
        options.audio = audio;
        options.sounds = audio != nullptr;
        return options;
    }

    // The layout is captured by value, because the registered builder outlives this call's
    // parameters. Two frames run before the player is looked up.
    void Build(CourseLayout layout, bool onlyUp = false) {
        engine.Scenes().Register("Course", [this, layout, onlyUp](Scene& scene) {
            scenes::BuildCourseScene(scene, services, layout, onlyUp);
        });
        engine.Scenes().LoadScene("Course");
        engine.RunFrames(2);
        FindPlayer();
    }
    // Goes from the camera up to its parent, which holds the player's parts. A failed assertion
    // leaves only this method, so the test itself carries on.
    void FindPlayer() {
        auto* camera = engine.GetScene().FindObjectOfType<CameraMovement>();
        ASSERT_NE(camera, nullptr);
        player = scenes::FindPlayerParts(camera->transform().Parent()->gameObject());
        ASSERT_NE(player.body, nullptr);
    }

    // The spawn is the middle of cell 0, 0 at height 1, which is the top of the block layer at
    // height 0.
    static CourseLayout Floor(int half = 40) {
        CourseLayout layout;
        layout.spawn = Vector3(0.5f, 1, 0.5f);
        layout.boxes.push_back({"grass", Vector3Int(-half, 0, -half), Vector3Int(half, 0, half)});
        return layout;
    }

    Input& In() { return engine.GetInput(); }
    Vector3 Position() const { return player.player->transform().Position(); }
    // Rounds to the nearest frame at 60 a second: 0.33 seconds is 19.8 frames, so 20 run.
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Drops the height and scales back to length one, so that a tilted camera still gives a
    // full-length walking direction.
    Vector3 CameraFlatForward() const {
        Vector3 f = player.camera->transform().Forward();
        return Vector3(f.x, 0, f.z).Normalized();
    }
    // The screen rectangle of a named control, as the layout places it.
    Rect ControlRect(const char* name) {
        GameObject* control = engine.GetScene().Find(name);
        RectTransform* rect = control ? control->GetComponent<RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << name;
        return rect ? rect->ScreenRect() : Rect{};
    }

    // The order matters: the session is constructed from the engine and the store, and services
    // refers to what the session returns.
    SettingsStoreMemory store;
    Engine engine;
    GameSession session;
    GameServices& services;
    scenes::PlayerParts player;
};

}  // namespace vg::test
