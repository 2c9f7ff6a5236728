// The mode root shared by the two parkour courses: it builds the command source of the game's
// control scheme (the touch controls, or keyboard and mouse with the touch canvas hidden) and hands
// the movement root the router factory its course makes. It drives no loops and comes before the
// movement root.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class IInput;
class MovementRoot;
class MovementRouterFactory;
class Joystick;
class MobileInteractiveArea;
class ButtonTrackingArea;
class CursorPresenter;

class CourseRoot : public CompositeRoot {
public:
    static constexpr float StepChangeDistanceCamera = 0.5f;

    struct Controls {
        MovementRoot* movementRoot = nullptr;
        GameObject* mobileUi = nullptr;
        Joystick* movementJoystick = nullptr;
        MobileInteractiveArea* mobileInteractiveArea = nullptr;
        ButtonTrackingArea* sprint = nullptr;
        ButtonTrackingArea* jump = nullptr;
        // False: keyboard and mouse.
        bool mobileInput = true;
        // Handed the movement router last; optional.
        CursorPresenter* cursorPresenter = nullptr;
    };
    // Scene data.
    void Setup(Controls controls);

    void Compose() override;
    std::unique_ptr<IInput> CreateTargetInput();
    IInput* Input() const { return _input.get(); }
    CourseRoot();
    ~CourseRoot() override;

protected:
    virtual std::unique_ptr<MovementRouterFactory> CreateFactory(IInput& input) = 0;

private:
    Ref<MovementRoot> _movementRoot;
    Ref<GameObject> _mobileUi;
    Ref<Joystick> _movementJoystick;
    Ref<MobileInteractiveArea> _mobileInteractiveArea;
    Ref<ButtonTrackingArea> _sprint;
    Ref<ButtonTrackingArea> _jump;
    bool _mobileInput = true;
    Ref<CursorPresenter> _cursorPresenter;
    std::unique_ptr<IInput> _input;
};

}  // namespace vg
