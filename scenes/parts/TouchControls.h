// The on-screen controls of the touch scheme: a look area over the whole screen, a floating
// joystick in the left third and round-the-thumb buttons in the right third, so that neither
// reaches the middle third where two fingers pinch. Which buttons exist is the scene's choice.
#pragma once

#include "engine/physics/LayerMask.h"

namespace vg {

class Scene;
class GameObject;
class Joystick;
class MobileInteractiveArea;
class ButtonTrackingArea;
class Localization;

namespace scenes {

// How far in from the right edge the buttons reach: what else sits in the right-hand corners keeps
// this far in while the touch controls show.
inline constexpr float TouchColumnReach = 210;

struct TouchControlOptions {
    bool jump = true;
    bool sprint = true;
    bool attack = false;
    bool zoom = false;
    bool drop = false;
    // Whether the look area takes taps at all: a scene that reads no PlaceBlock leaves it off, or
    // the first tap would switch the area off for good.
    bool acceptTaps = true;
    // What a tap on the look area can press in the world.
    LayerMask tapLayers = LayerMask::Everything();
    // The buttons' labels follow its language; null keeps them English.
    Localization* localization = nullptr;
};

struct TouchControls {
    GameObject* canvas = nullptr;
    Joystick* joystick = nullptr;
    MobileInteractiveArea* lookArea = nullptr;
    ButtonTrackingArea* jump = nullptr;
    ButtonTrackingArea* sprint = nullptr;
    ButtonTrackingArea* attack = nullptr;
    ButtonTrackingArea* zoom = nullptr;
    ButtonTrackingArea* drop = nullptr;
};

// Built hidden: the mode root shows it when it chooses the touch input.
TouchControls BuildTouchControls(Scene& scene, const TouchControlOptions& options);

}  // namespace scenes
}  // namespace vg
