/*
 * Checks how desktop and touch input turn into the same game commands. The desktop source reads
 * keys, mouse buttons and wheel from the engine's input, so a test sets a device state, runs a
 * frame and then asks for the command. The touch source reads an interactive area, a joystick and
 * an optional sprint button, whose pointer handlers the tests call directly. Some touch commands
 * are consumed by being read, so the order and number of reads matter.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/Joystick.h"
#include "game/control/input/MobileInput.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "game/control/input/RaycastTarget.h"
#include "game/control/input/StandaloneInput.h"

namespace vg {
namespace {

TEST(StandaloneInputTest, TheHighestDigitWinsAndTheWheelIsIgnoredOverTheInterface) {
    Engine engine;
    Input& input = engine.GetInput();
    bool overUi = false;
    // The lambda captures the flag by reference, so changing overUi later in the test takes effect
    // at the next query. The 0.5 is the zoom distance for one wheel notch.
    StandaloneInput commands(
        input, [&] { return overUi; }, 0.5f);

    input.SetKey(KeyCode::Alpha7, true);
    input.SetKey(KeyCode::Alpha3, true);
    engine.RunFrame();
    int slot = -1;
    EXPECT_TRUE(commands.InventoryItemSelected(slot));
    // Slots count from 0, so digit 7 selects slot 6. Digit 3 is pressed in the same frame and
    // loses.
    EXPECT_EQ(slot, 6);
    engine.RunFrame();  // held, not pressed this frame
    EXPECT_FALSE(commands.InventoryItemSelected(slot));
    // A failed query overwrites the earlier 6 with -1, so a caller can't go on using an old slot.
    EXPECT_EQ(slot, -1);

    struct Case {
        float notches;
        bool overUi;
        float expected;
    };
    // One notch forward shortens the distance by 0.5 and one notch back lengthens it. Over the
    // interface the same notch gives 0.
    for (Case c : {Case{1, false, -0.5f}, Case{-1, false, 0.5f}, Case{1, true, 0}, Case{0, false, 0}}) {
        overUi = c.overUi;
        input.Scroll(Vector2(0, c.notches));
        engine.RunFrame();
        EXPECT_FLOAT_EQ(commands.ChangeCameraDistance(), c.expected) << c.notches << " " << c.overUi;
    }

    // Clicks are not consumed on the desktop; over the interface they do not reach the world.
    overUi = false;
    input.SetMouseButton(StandaloneInput::LeftMouseButton, true);
    engine.RunFrame();
    EXPECT_TRUE(commands.PlaceBlock());
    EXPECT_TRUE(commands.Attack());
    // Asking a second time within the frame still gives true, unlike a tap on the touch source.
    EXPECT_TRUE(commands.PlaceBlock());
    overUi = true;
    EXPECT_FALSE(commands.RemoveBlock());
    EXPECT_TRUE(commands.Sprint());
}

// The touch pieces, driven by pointer events as the event system sends them.
class TouchPiecesTest : public ::testing::Test {
protected:
    // The look surface covers the whole canvas. The stick base is 200 wide and centred on (200,
    // 200), which gives the joystick a rim radius of 100 for the tests below.
    TouchPiecesTest() {
        Scene& scene = engine.GetScene();
        Canvas* canvas = ui::CreateCanvas(scene, "Controls");
        RectTransform* look = ui::CreateRect("Look", canvas->gameObject());
        look->Stretch();
        target = look->gameObject().AddComponent<RaycastTarget>();
        area = look->gameObject().AddComponent<MobileInteractiveArea>();
        area->Setup(*target, 0.5f, LayerMask::Nothing());
        RectTransform* stickArea = ui::CreateRect("StickArea", canvas->gameObject());
        stickArea->Place(Vector2(0, 0), Vector2(0, 0), Vector2(400, 400));
        RectTransform* base = ui::CreateRect("Base", stickArea->gameObject());
        base->Place(Vector2(0, 0), Vector2(200, 200), Vector2(200, 200));
        base->SetPivot(Vector2(0.5f, 0.5f));
        RectTransform* knob = ui::CreateRect("Knob", base->gameObject());
        joystick = stickArea->gameObject().AddComponent<Joystick>();
        joystick->Setup(*base, *knob, *stickArea);
        sprint = scene.CreateGameObject("Sprint")->AddComponent<ButtonTrackingArea>();
        engine.RunFrame();
    }
    static PointerEventData At(Vector2 p) {
        PointerEventData d;
        d.position = p;
        return d;
    }

    Engine engine;
    RaycastTarget* target = nullptr;
    MobileInteractiveArea* area = nullptr;
    Joystick* joystick = nullptr;
    ButtonTrackingArea* sprint = nullptr;
};

TEST_F(TouchPiecesTest, ATapIsConsumedOnceAndSwitchesTheSurfaceOffUntilThen) {
    MobileInput commands(joystick, area, 0.5f, nullptr, sprint, nullptr, nullptr, nullptr);
    auto d = At({600, 300});
    area->OnPointerDown(d);
    area->OnPointerUp(d);
    area->OnPointerClick(d);
    // The qualifier is needed because inside the class RaycastTarget that name means the class
    // itself and hides the inherited method.
    EXPECT_FALSE(target->Graphic::RaycastTarget());
    EXPECT_TRUE(commands.PlaceBlock());
    EXPECT_FALSE(commands.PlaceBlock());
    // Reading the tap has switched the surface back on, ready for the next touch.
    EXPECT_TRUE(target->Graphic::RaycastTarget());
}

TEST_F(TouchPiecesTest, DraggedOrLongPressedTouchesAreNoTaps) {
    MobileInput commands(joystick, area, 0.5f, nullptr, nullptr, nullptr, nullptr, nullptr);
    auto d = At({600, 300});
    area->OnPointerDown(d);
    // Three moves of one pixel are enough to rule out a tap, even though the finger is released
    // where it went down.
    for (int i = 1; i <= 3; ++i) {
        auto m = At({600.0f + static_cast<float>(i), 300});
        area->OnPointerMove(m);
    }
    area->OnPointerUp(d);
    area->OnPointerClick(d);
    EXPECT_FALSE(commands.PlaceBlock());

    area->OnPointerDown(d);
    // 40 frames are about 0.67 s.
    engine.RunFrames(40);  // past the long press
    // The long press counts while the finger is still down, before any release.
    EXPECT_TRUE(commands.RemoveBlock());
    area->OnPointerUp(d);
    area->OnPointerClick(d);
    // The release and click that end a long press must not place a block as well.
    EXPECT_FALSE(commands.PlaceBlock());
    EXPECT_FALSE(commands.RemoveBlock());
    // Without a sprint button the touch source always sprints.
    EXPECT_TRUE(commands.Sprint());
}

TEST_F(TouchPiecesTest, TheLookDeltaIsTheFramesDragOverTenAndAFarJumpIsDropped) {
    MobileInput commands(joystick, area, 0.5f, nullptr, nullptr, nullptr, nullptr, nullptr);
    auto d = At({600, 300});
    area->OnPointerDown(d);
    // The frame separates the touch from the drag, so the delta read below belongs to the move
    // alone.
    engine.RunFrame();
    auto m = At({640, 280});
    area->OnPointerMove(m);
    Vector2 look;
    EXPECT_TRUE(commands.RotateDirection(look));
    // The drag from (600, 300) to (640, 280) is (40, -20), and a tenth of it is (4, -2).
    EXPECT_FLOAT_EQ(look.x, 4);
    EXPECT_FLOAT_EQ(look.y, -2);
    engine.RunFrame();
    auto far = At({640 + 150, 280});
    area->OnPointerMove(far);
    // A jump of 150 in one frame gives a zero delta, yet the call still reports that the look is
    // engaged.
    EXPECT_TRUE(commands.RotateDirection(look));
    EXPECT_FLOAT_EQ(look.x, 0);
    EXPECT_FLOAT_EQ(look.y, 0);
}

TEST_F(TouchPiecesTest, SprintClicksToggleAndTheStickIsClampedToItsRim) {
    MobileInput commands(joystick, area, 0.5f, nullptr, sprint, nullptr, nullptr, nullptr);
    // Sprint starts switched on, so the first click turns it off.
    EXPECT_TRUE(commands.Sprint());
    auto click = At({0, 0});
    sprint->OnPointerClick(click);
    EXPECT_FALSE(commands.Sprint());
    // The second read gives the same answer: a sprint click is a lasting toggle, not a command
    // consumed by reading.
    EXPECT_FALSE(commands.Sprint());
    EXPECT_TRUE(sprint->PastClickDisable());

    auto down = At({200, 200});
    joystick->OnPointerDown(down);
    struct Case {
        Vector2 at;
        Vector2 expected;
    };
    // Offsets from the centre are divided by the radius of 100: (200, 250) is 50 up and gives 0.5.
    // Beyond the rim only the direction counts, so (500, 500), an offset of (300, 300), becomes
    // 0.7071 on both axes.
    for (Case c : {Case{{300, 200}, {1, 0}}, Case{{200, 250}, {0, 0.5f}}, Case{{200, 0}, {0, -1}},
                   Case{{500, 500}, {0.70710678f, 0.70710678f}}}) {
        auto move = At(c.at);
        joystick->OnPointerMove(move);
        EXPECT_NEAR(commands.MoveDirection().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(commands.MoveDirection().y, c.expected.y, 1e-4f);
    }
    joystick->OnPointerUp(down);
    // Letting go centres the stick at once, wherever the last move left it.
    EXPECT_FLOAT_EQ(commands.MoveDirection().Magnitude(), 0);
}

}  // namespace
}  // namespace vg
