/*
 * Drives pointer handling from end to end: tests place elements on a canvas, feed raw mouse or
 * touch state into the input, run frames, and read back clicks, event logs, hit results, rects and
 * drawn quads. Canvas and screen start at the same 1280 x 720, so canvas units equal pixels in the
 * expected values. The click and drag helpers run their own frames after setting the input. Tests
 * that click run a frame after building, so the pointer meets an interface that has already been
 * through one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace vg {
namespace {

// Records every pointer event a plain surface receives.
struct PointerLog : Behaviour,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IPointerEnterHandler,
                    IPointerExitHandler,
                    IBeginDragHandler,
                    IDragHandler,
                    IEndDragHandler {
    // One letter per call in arrival order, where X is exit, G a drag move and N the end of a
    // drag. Tests compare the whole string, so a missing, extra or reordered event fails them.
    std::string events;
    void OnPointerDown(PointerEventData&) override { events += "D"; }
    void OnPointerUp(PointerEventData&) override { events += "U"; }
    void OnPointerClick(PointerEventData&) override { events += "C"; }
    void OnPointerEnter(PointerEventData&) override { events += "E"; }
    void OnPointerExit(PointerEventData&) override { events += "X"; }
    void OnBeginDrag(PointerEventData&) override { events += "B"; }
    void OnDrag(PointerEventData&) override { events += "G"; }
    void OnEndDrag(PointerEventData&) override { events += "N"; }
};

class EventSystemTest : public ::testing::Test {
protected:
    explicit EventSystemTest(bool touch = false) {
        _engine.GetInput().SetMouseActsAsTouch(touch);
        _engine.Events().SetScreenSize({1280, 720});
        _canvas = ui::CreateCanvas(Scene(), "Canvas", {1280, 720});
    }

    vg::Scene& Scene() { return _engine.GetScene(); }
    GameObject& CanvasObject() { return _canvas->gameObject(); }

    Button* MakeButton(Vector2 anchoredPosition, Vector2 size, int* clicks) {
        Button* b = ui::CreateButton("Button", CanvasObject(), "OK");
        b->GetComponent<RectTransform>()->SetAnchoredPosition(anchoredPosition);
        b->GetComponent<RectTransform>()->SetSizeDelta(size);
        // The listener keeps the raw pointer, so the counter has to outlive every click the button
        // can still receive.
        b->OnClick().AddListener([clicks] { ++*clicks; });
        return b;
    }

    static Vector2 Centre(Component* c) { return c->GetComponent<RectTransform>()->ScreenRect().Center(); }

    void Click(Vector2 at) {
        Input& input = _engine.GetInput();
        input.MoveMouseTo(at);
        // Press and release are both set before a frame runs, so the input has to keep the pair
        // for a click shorter than a frame to register.
        input.SetMouseButton(0, true);
        input.SetMouseButton(0, false);
        _engine.RunFrames(2);
    }

    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Input& input = _engine.GetInput();
        input.MoveMouseTo(from);
        input.SetMouseButton(0, true);
        _engine.RunFrame();
        for (int i = 1; i <= steps; ++i) {
            input.MoveMouseTo(from + (to - from) * (static_cast<float>(i) / steps));
            _engine.RunFrame();
        }
        input.SetMouseButton(0, false);
        _engine.RunFrame();
    }

    Engine _engine;
    Canvas* _canvas;
};

TEST_F(EventSystemTest, AClickAtAButtonsCentreFiresItOnce) {
    int clicks = 0;
    Button* button = MakeButton({100, 50}, {200, 80}, &clicks);
    _engine.RunFrame();
    // This position counts from the canvas centre with y upwards: 640 + 100 = 740 and 360 + 50 =
    // 410. The 200 wide button therefore ends at x = 840.
    EXPECT_EQ(Centre(button), (Vector2{740, 410}));
    Click(Centre(button));
    EXPECT_EQ(clicks, 1);
    // Just outside its right edge.
    Click({841, 410});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Click(Centre(button));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // This also drops the counter added by MakeButton, which is why clicks stays at 1 to the end
    // while second counts the new listener.
    button->OnClick().RemoveAllListeners();
    int second = 0;
    int id = button->OnClick().AddListener([&second] { ++second; });
    Click(Centre(button));
    EXPECT_EQ(second, 1);
    button->OnClick().RemoveListener(id);
    Click(Centre(button));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressingOneButtonAndReleasingOverAnotherClicksNeither) {
    int left = 0, right = 0;
    Button* a = MakeButton({-200, 0}, {100, 100}, &left);
    Button* b = MakeButton({200, 0}, {100, 100}, &right);
    _engine.RunFrame();
    Input& input = _engine.GetInput();
    input.MoveMouseTo(Centre(a));
    input.SetMouseButton(0, true);
    _engine.RunFrame();
    EXPECT_TRUE(a->IsPressed());
    // The mouse button is still held while the pointer crosses to b, so the press belongs to a and
    // the release falls on b.
    input.MoveMouseTo(Centre(b));
    _engine.RunFrame();
    input.SetMouseButton(0, false);
    _engine.RunFrame();
    EXPECT_EQ(left + right, 0);
    EXPECT_FALSE(a->IsPressed());
}

TEST_F(EventSystemTest, OnlyRaycastTargetsCatchThePointer) {
    // A picture over the button lets the click through unless it is a raycast target; what
    // catches it is the top-most target, never both.
    for (bool target : {false, true}) {
        int clicks = 0;
        Button* button = MakeButton({0, 0}, {200, 200}, &clicks);
        // Created after the button under the same parent, so it lies on top; at 400 x 400 it
        // covers the 200 x 200 button completely.
        Image* cover = ui::CreateImage("Cover", CanvasObject(), Color(1, 0, 0, 0.5f));
        cover->GetComponent<RectTransform>()->SetSizeDelta({400, 400});
        cover->SetRaycastTarget(target);
        auto* log = cover->gameObject().AddComponent<PointerLog>();
        _engine.RunFrame();
        Click(Centre(button));
        EXPECT_EQ(clicks, target ? 0 : 1) << "target " << target;
        // As a target the cover gets the whole click itself; otherwise it hears nothing, not even
        // an enter.
        EXPECT_EQ(log->events, target ? "EDUC" : "") << "target " << target;
        EXPECT_TRUE(_engine.Events().IsPointerOverGameObject());
        auto hits = _engine.Events().RaycastAll(Centre(button));
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits[0].gameObject.Get(), target ? &cover->gameObject() : &button->gameObject());
        Scene().Destroy(&button->gameObject());
        Scene().Destroy(&cover->gameObject());
        _engine.RunFrame();
    }
    // Over nothing now.
    EXPECT_FALSE(_engine.Events().IsPointerOverGameObject());
}

// The mouse resting in one place is hit-tested again whenever the interface under it changes: a
// panel shown, moved, hidden or destroyed there is entered and left without the mouse moving.
TEST_F(EventSystemTest, ARestingPointerFollowsTheInterfaceChangingUnderIt) {
    Image* panel = ui::CreateImage("Panel", CanvasObject());
    RectTransform* rect = panel->GetComponent<RectTransform>();
    rect->SetSizeDelta({100, 100});
    auto* log = panel->gameObject().AddComponent<PointerLog>();
    panel->gameObject().SetActive(false);
    _engine.GetInput().MoveMouseTo(Centre(panel));
    _engine.RunFrames(3);
    EXPECT_FALSE(_engine.Events().IsPointerOverGameObject());
    // The events field holds the whole log so far and not just what the step adds, so the steps
    // depend on their order.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool over;
        const char* events;
    };
    const Step steps[] = {
        {"shown", [&] { panel->gameObject().SetActive(true); }, true, "E"},
        {"moved away",
         [&] {
             rect->SetAnchoredPosition({300, 0});
         },
         false, "EX"},
        {"moved back",
         [&] {
             rect->SetAnchoredPosition({0, 0});
         },
         true, "EXE"},
        {"no longer a target", [&] { panel->SetRaycastTarget(false); }, false, "EXEX"},
        {"a target again", [&] { panel->SetRaycastTarget(true); }, true, "EXEXE"},
        // A hidden panel's behaviours are off: it hears no exit, but the pointer is over nothing.
        {"hidden", [&] { panel->gameObject().SetActive(false); }, false, "EXEXE"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The pointer is tested against the interface as the last frame left it, so the first
        // frame takes in the change and the second updates the hover.
        _engine.RunFrames(2);
        EXPECT_EQ(_engine.Events().IsPointerOverGameObject(), step.over);
        EXPECT_EQ(log->events, step.events);
    }
    panel->gameObject().SetActive(true);
    _engine.RunFrames(2);
    EXPECT_TRUE(_engine.Events().IsPointerOverGameObject());
    Scene().Destroy(&panel->gameObject());
    _engine.RunFrames(2);
    EXPECT_FALSE(_engine.Events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, CanvasGroupsDecideVisibilityAndHitsSeparately) {
    // Alpha decides drawing and blocks decides hits, independently: {0, true} draws nothing yet
    // stops the click, while {1, false} is drawn in full and lets it through.
    struct Case {
        float alpha;
        bool blocks;
        bool interactable;
        bool buttonClicked;
        bool panelDrawn;
    };
    const Case cases[] = {
        // Invisible but still blocking: swallows the click.
        {0, true, true, false, false},
        {0, false, true, true, false},
        {0.5f, true, true, false, true},
        {1, false, true, true, true},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        Button* button = MakeButton({0, 0}, {200, 200}, &clicks);
        Image* panel = ui::CreateImage("Panel", CanvasObject(), Color(0, 0, 1, 1));
        // Stretched over the whole canvas, the panel covers the button, and its (0, 0) to (1280,
        // 720) quad is how the loop below picks it out from the others.
        panel->GetComponent<RectTransform>()->Stretch();
        auto* group = panel->gameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(c.alpha);
        group->SetBlocksRaycasts(c.blocks);
        _engine.RunFrame();
        Click(Centre(button));
        EXPECT_EQ(clicks == 1, c.buttonClicked) << c.alpha << " " << c.blocks;
        // The button and its label draw; the panel only when it has some alpha.
        const auto& quads = _engine.Context().uiDrawList->batches.at(0).quads;
        bool panelDrawn = false;
        for (const UiQuad& q : quads)
            panelDrawn = panelDrawn || (q.min == Vector2{0, 0} && q.max == Vector2{1280, 720});
        EXPECT_EQ(panelDrawn, c.panelDrawn) << c.alpha;
        if (panelDrawn) {
            // The panel was created last, so its quad is drawn last. Its own alpha is 1, so the
            // quad's alpha is just the group's, such as 0.5.
            EXPECT_FLOAT_EQ(quads.back().color.a, c.alpha);
        }
        Scene().Destroy(&button->gameObject());
        Scene().Destroy(&panel->gameObject());
        _engine.RunFrame();
    }
}

TEST_F(EventSystemTest, AGroupThatIsNotInteractableDisablesTheButtonsInside) {
    int clicks = 0;
    GameObject& panel = ui::CreateRect("Panel", CanvasObject())->gameObject();
    panel.GetComponent<RectTransform>()->Stretch();
    auto* group = panel.AddComponent<CanvasGroup>();
    // A child of the panel with its own setting left alone, so its disabled state can only come
    // from the group above it.
    Button* b = ui::CreateButton("B", panel, "");
    b->OnClick().AddListener([&clicks] { ++clicks; });
    group->SetInteractable(false);
    _engine.RunFrame();
    Click(Centre(b));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->IsInteractable());
    // Disabled tint.
    EXPECT_EQ(b->TargetGraphic()->Tint(), b->Colors().disabled);
    group->SetInteractable(true);
    Click(Centre(b));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, LayoutFollowsAnchorsAndPivotAtTwoWindowSizes) {
    RectTransform* corner = ui::CreateRect("Corner", CanvasObject());
    // Anchor and pivot are both at the top right: the rect's max is (1280 - 10, 720 - 20) = (1270,
    // 700), and the 100 x 50 size reaches back to (1170, 650).
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -20});
    corner->SetSizeDelta({100, 50});
    RectTransform* bar = ui::CreateRect("Bar", CanvasObject());
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetAnchoredPosition({0, 40});
    // With the anchors apart, the size is added to the anchored span: 1280 - 200 = 1080 wide,
    // centred from 100 to 1180, and 30 high from y = 40.
    bar->SetSizeDelta({-200, 30});
    // A child placed in its parent's lower-left quarter.
    RectTransform* inner = ui::CreateRect("Inner", corner->gameObject());
    // The anchors span half the parent and no size is added: half of 100 x 50 is 50 x 25, from
    // (1170, 650) to (1220, 675).
    inner->SetAnchors({0, 0}, {0.5f, 0.5f});
    inner->SetSizeDelta({0, 0});

    struct Case {
        Vector2 window;
        Rect corner, bar, inner;
    };
    const Case cases[] = {
        {{1280, 720}, {{1170, 650}, {1270, 700}}, {{100, 40}, {1180, 70}}, {{1170, 650}, {1220, 675}}},
        // Twice the reference: everything doubles.
        {{2560, 1440}, {{2340, 1300}, {2540, 1400}}, {{200, 80}, {2360, 140}}, {{2340, 1300}, {2440, 1350}}},
    };
    for (const Case& c : cases) {
        _engine.Events().SetScreenSize(c.window);
        _engine.RunFrame();
        EXPECT_EQ(corner->ScreenRect(), c.corner) << c.window.x;
        EXPECT_EQ(bar->ScreenRect(), c.bar) << c.window.x;
        EXPECT_EQ(inner->ScreenRect(), c.inner) << c.window.x;
    }
    // A wider window with half-way matching scales by the geometric mean of both ratios.
    _engine.Events().SetScreenSize({1920, 720});
    // The ratios are 1920 / 1280 = 1.5 and 720 / 720 = 1, so the scale is sqrt(1.5 * 1), about
    // 1.225.
    EXPECT_NEAR(_canvas->ScaleFactor(), std::sqrt(1.5f), 1e-5f);
    // A match of 1 looks at the height alone, so the scale is 1 and the corner's right edge is
    // 1920 - 10 = 1910. No frame runs in between, so both values must be right as soon as they are
    // asked for.
    _canvas->SetReferenceResolution({1280, 720}, 1.0f);
    EXPECT_FLOAT_EQ(_canvas->ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(corner->ScreenRect().max.x, 1910.0f);
}

TEST_F(EventSystemTest, SliderFollowsPressAndDragAndAClickedToggleFlips) {
    RectTransform* area = ui::CreateRect("Slider", CanvasObject());
    area->SetSizeDelta({200, 20});
    auto* slider = area->gameObject().AddComponent<Slider>();
    slider->SetRange(0, 10);
    RectTransform* fill = ui::CreateImage("Fill", area->gameObject())->GetRectTransform();
    slider->SetFillRect(fill);
    area->gameObject().AddComponent<Image>(Color::Gray());
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
    _engine.RunFrame();
    Rect r = area->ScreenRect();
    Drag(r.Point({0.25f, 0.5f}), r.Point({0.75f, 0.5f}));
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // The press alone sets the value: a quarter of the way from 0 to 10 is 2.5, heard before any
    // move.
    EXPECT_FLOAT_EQ(heard.front(), 2.5f);
    EXPECT_FLOAT_EQ(fill->ScreenRect().Width(), 150.0f);
    // Switching to whole numbers rounds the current value at once, here 7.5 to 8.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);

    Image* box = ui::CreateImage("Toggle", CanvasObject());
    box->GetRectTransform()->SetAnchoredPosition({0, 200});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    Image* check = ui::CreateImage("Check", box->gameObject(), Color::Green());
    toggle->SetCheckGraphic(check);
    std::vector<bool> values;
    toggle->OnValueChanged().AddListener([&values](bool on) { values.push_back(on); });
    _engine.RunFrame();
    Click(Centre(box));
    // A new toggle starts on, so the first click turns it off and hides the check mark.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    Click(Centre(box));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(EventSystemTest, DraggingSendsBeginDragAndEndDragAroundTheMoves) {
    Image* surface = ui::CreateImage("Surface", CanvasObject());
    surface->GetRectTransform()->SetSizeDelta({400, 400});
    auto* log = surface->gameObject().AddComponent<PointerLog>();
    _engine.RunFrame();
    Vector2 c = Centre(surface);
    // Less than the drag threshold: a click.
    Drag(c, c + Vector2{5, 0}, 1);
    EXPECT_EQ(log->events, "EDUC");
    log->events.clear();
    Drag(c, c + Vector2{100, 0}, 4);
    // The first move of 25 pixels already passes the threshold, giving begin and the first drag
    // together; the other three add a drag each. Released over the same surface, the drag still
    // produces a click, before the end-drag event. No enter is logged because the pointer never
    // left.
    EXPECT_EQ(log->events, "DBGGGGUCN");
    // Leaving the surface sends exit.
    _engine.GetInput().MoveMouseTo({1, 1});
    _engine.RunFrame();
    EXPECT_EQ(log->events.back(), 'X');
}

TEST_F(EventSystemTest, DestroyingTheButtonInItsOwnClickIsSafe) {
    int clicks = 0;
    Button* b = MakeButton({0, 0}, {100, 100}, &clicks);
    // Runs while the click is still being delivered, so the event system must cope with the target
    // going away under it.
    b->OnClick().AddListener([this, b] { Scene().Destroy(&b->gameObject()); });
    _engine.RunFrame();
    // Saved now because b must not be used once the first click has destroyed it; the second click
    // then lands on the empty spot.
    Vector2 c = Centre(b);
    Click(c);
    Click(c);
    EXPECT_EQ(clicks, 1);
}

class EventSystemTouchTest : public EventSystemTest {
protected:
    EventSystemTouchTest() : EventSystemTest(true) {}
};

TEST_F(EventSystemTouchTest, TheMouseAsFingerZeroClicksAndTouchesClickToo) {
    int clicks = 0;
    Button* b = MakeButton({0, 0}, {100, 100}, &clicks);
    _engine.RunFrame();
    Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    // A real finger, away from the mouse.
    Input& input = _engine.GetInput();
    // Moved off the button, so the mouse cannot account for the hover or the second click.
    input.MoveMouseTo({5, 5});
    input.TouchBegan(3, Centre(b));
    _engine.RunFrame();
    EXPECT_TRUE(_engine.Events().IsPointerOverGameObject(3));
    EXPECT_FALSE(_engine.Events().IsPointerOverGameObject());
    input.TouchEnded(3, Centre(b));
    _engine.RunFrame();
    EXPECT_EQ(clicks, 2);
    // The click arrives in the release frame; one frame later the finger no longer counts as over
    // anything.
    _engine.RunFrame();
    EXPECT_FALSE(_engine.Events().IsPointerOverGameObject(3));
}

}  // namespace
}  // namespace vg
