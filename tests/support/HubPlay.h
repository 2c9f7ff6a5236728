// A run that starts at the start-up scene and reaches the hub, with the player's walk on the
// scheme's own controls (keys W, A, S, D, or the touch stick) and presses where a player would
// press: a click with keyboard and mouse, a tap on touch.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/control/camera/CameraMovement.h"
#include "game/menu/MainMenuInterstitial.h"
#include "game/menu/PortialContainer.h"
#include "scenes/LoadFailedScreen.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/CourseSession.h"

namespace vg::test {

class HubPlay {
public:
    static constexpr Vector2 StickCentre{190, 190};
    static constexpr float StickRadius = 115;
    static constexpr int StickFinger = 0;
    static constexpr int LookFinger = 1;

    explicit HubPlay(ControlScheme controls) {
        session.services.controls = controls;
        session.In().SetMouseActsAsTouch(false);
        // A run before this one in the same process (another test) ends as the app's does, from
        // the hub: this run's first hub is a first arrival again.
        if (!MainMenuInterstitial::FirstLaunch()) {
            session.engine.Scenes().LoadScene(scenes::MainMenuScene);
            session.engine.Quit();
        }
        // As the app does: a scene that cannot load is replaced by a screen naming it.
        session.engine.Scenes().SetFailureScreen([this](Scene& scene, const SceneLoadFailure& failure) {
            scenes::BuildLoadFailedScreen(scene, failure, [this] { session.levelList.LoadMainMenu(); });
        });
    }

    bool Keyboard() const { return session.services.controls == ControlScheme::KeyboardMouse; }
    Scene& GetScene() { return session.GetScene(); }
    bool InScene(const char* name) { return session.engine.Scenes().ActiveSceneName() == name; }
    // Runs until the scene's roots are composed; false past the limit.
    bool UntilLoaded(const char* name, float limit = 6) {
        return session.Until([&] { return InScene(name) && !session.engine.Scenes().Loading(); }, limit) >= 0;
    }
    void StartUp() {
        session.engine.Scenes().LoadScene(scenes::BootScene);
        ASSERT_TRUE(UntilLoaded(scenes::MainMenuScene));
        ASSERT_GE(
            session.Until([&] { return GetScene().FindObjectOfType<PortialContainer>() != nullptr; }, 1), 0);
        session.Seconds(0.5f);  // settle on the island
        FindPlayer();
    }
    void FindPlayer() {
        auto* camera = GetScene().FindObjectOfType<CameraMovement>();
        ASSERT_NE(camera, nullptr);
        player = scenes::FindPlayerParts(camera->transform().Parent()->gameObject());
    }
    Vector3 Position() const { return player.player->transform().Position(); }

    // Walks with the stick or the keys along a direction of the view (x right, y forward, each -1,
    // 0 or 1) until done() holds; false if it does not within the limit.
    bool Walk(Vector2 direction, const std::function<bool()>& done, float limit = 6) {
        Hold(direction, true);
        bool reached = session.Until(done, limit) >= 0;
        Vector3 released = Position();
        Hold(direction, false);
        session.Seconds(0.5f);
        // The walker slows down over a stretch: the next long walk lets go that much earlier.
        _drift = std::max(_drift,
                          std::max(std::abs(Position().x - released.x), std::abs(Position().z - released.z)));
        return reached;
    }
    // Forward along the view until the z coordinate comes to a stop near `to`.
    bool WalkZ(float to) { return WalkAxis(2, to); }

    // Turns the view to a yaw (degrees) as a player does: a right-button mouse drag, or a finger
    // dragged across the look area.
    bool Turn(float yaw) {
        CameraMovement& camera = *player.cameraMovement;
        auto error = [&] { return std::remainder(yaw - camera.TargetRotation().y, 360.0f); };
        Vector2 at{760, 420};
        if (Keyboard()) {
            session.In().MoveMouseTo(at);
            session.engine.RunFrame();
            session.In().SetMouseButton(Input::MouseRight, true);
        } else {
            session.In().TouchBegan(LookFinger, at);
        }
        session.engine.RunFrame();
        for (int i = 0; i < 600 && std::abs(error()) > 0.5f; ++i) {
            // Slower near the end, so as not to pass the yaw.
            at.x += std::clamp(error() * 2, -30.f, 30.f);
            if (Keyboard())
                session.In().MoveMouseTo(at);
            else
                session.In().TouchMoved(LookFinger, at);
            session.engine.RunFrame();
        }
        if (Keyboard())
            session.In().SetMouseButton(Input::MouseRight, false);
        else
            session.In().TouchEnded(LookFinger, at);
        session.Seconds(0.3f);
        return std::abs(error()) <= 1;
    }
    // Turns towards a point and walks at it until done() holds.
    bool WalkTowards(Vector3 point, const std::function<bool()>& done, float limit = 6) {
        Vector3 to = point - Position();
        return Turn(std::atan2(to.x, to.z) * 180 / 3.14159265f) && Walk(Vector2(0, 1), done, limit);
    }

    // A click with the mouse, or a tap, on a widget.
    void Press(GameObject& widget) {
        Vector2 at = widget.GetComponent<RectTransform>()->ScreenRect().Center();
        if (!Keyboard()) {
            session.Tap(widget);
            return;
        }
        session.In().MoveMouseTo(at);
        session.engine.RunFrame();
        session.In().SetMouseButton(Input::MouseLeft, true);
        session.engine.RunFrame();
        session.In().SetMouseButton(Input::MouseLeft, false);
        session.engine.RunFrame();
    }

    CourseSession session;
    scenes::PlayerParts player;

private:
    // A few walks, each letting go early enough for the slowing down: a long one comes to a stop
    // about _drift on, a short one (never at full speed) sooner.
    bool WalkAxis(int axis, float to, float tolerance = 0.6f) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            float error = to - Position()[axis];
            if (std::abs(error) < tolerance)
                return true;
            float sign = error > 0 ? 1.f : -1.f;
            float stop = to - sign * std::min(_drift, std::abs(error) * 0.6f);
            Vector2 direction = axis == 0 ? Vector2(sign, 0) : Vector2(0, sign);
            if (!Walk(direction, [&] { return (Position()[axis] - stop) * sign >= 0; }))
                return false;
        }
        return std::abs(to - Position()[axis]) < tolerance;
    }
    // Running at full speed, a walker comes to a stop about this far on.
    float _drift = 2.4f;

    void Hold(Vector2 direction, bool down) {
        if (Keyboard()) {
            if (direction.y != 0)
                session.In().SetKey(direction.y > 0 ? KeyCode::W : KeyCode::S, down);
            if (direction.x != 0)
                session.In().SetKey(direction.x > 0 ? KeyCode::D : KeyCode::A, down);
            return;
        }
        if (!down) {
            session.In().TouchEnded(StickFinger, StickCentre);
            return;
        }
        session.In().TouchBegan(StickFinger, StickCentre);
        session.engine.RunFrame();
        session.In().TouchMoved(StickFinger, StickCentre + direction * (StickRadius * 0.5f));
        session.engine.RunFrame();
        session.In().TouchMoved(StickFinger, StickCentre + direction * StickRadius);
    }
};

}  // namespace vg::test
