// The draw list, the resolved rects and the pointer's hit test are kept between frames and made
// again only when the interface changed: every kind of change must show in the next frame, and a
// frame that changes nothing must not rebuild.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"

namespace vg {
namespace {

// Everything a batch draws, in order, as text: two lists compare equal when they draw the same.
std::string Describe(const UiDrawList& list) {
    // The brackets keep batches apart, so a quad that moves to another batch changes the text even
    // if its own numbers stay the same. Numbers carry six decimals, so smaller differences do not
    // show.
    std::string out;
    for (const UiBatch& b : list.batches) {
        out += b.worldSpace ? "world[" : "screen[";
        for (const UiQuad& q : b.quads)
            out += std::to_string(q.min.x) + "," + std::to_string(q.min.y) + "-" + std::to_string(q.max.x) +
                   "," + std::to_string(q.max.y) + " t" + std::to_string(q.texture) + " uv" +
                   std::to_string(q.uvMin.x) + "," + std::to_string(q.uvMax.y) + " c" +
                   std::to_string(q.color.r) + "," + std::to_string(q.color.g) + "," +
                   std::to_string(q.color.a) + ";";
        out += "]";
    }
    return out;
}

// Builds one small interface that the tests then change: a panel holding a label and a fillable
// bar, and a second image pinned to the top right corner. The members are raw pointers to things
// in the engine's scene, so they go stale once a test destroys the object.
class InterfaceChangeTest : public ::testing::Test {
protected:
    InterfaceChangeTest() {
        _engine.Events().SetScreenSize({1280, 720});
        _canvas = ui::CreateCanvas(Scene(), "Canvas", {1280, 720});
        _panel = ui::CreateImage("Panel", _canvas->gameObject(), Color(0, 0, 1, 1));
        // Place takes anchor, position and size, and the pivot follows the anchor: this panel
        // spans (100, 100) to (500, 400), growing up and right from its lower-left corner.
        _panel->GetRectTransform()->Place({0, 0}, {100, 100}, {400, 300});
        _label = ui::CreateText("Label", _panel->gameObject(), "Score 1", 20);
        _label->GetRectTransform()->Stretch(10, 10, 10, 10);
        _bar = ui::CreateImage("Bar", _panel->gameObject(), Color::Green());
        _bar->GetRectTransform()->Place({0, 0}, {20, 20}, {200, 20});
        _bar->SetType(ImageType::Filled);
        _side = ui::CreateImage("Side", _canvas->gameObject(), Color::Red());
        _side->GetRectTransform()->Place({1, 1}, {-20, -20}, {100, 100});
        _engine.RunFrames(2);
    }

    vg::Scene& Scene() { return _engine.GetScene(); }
    std::string Drawn() { return Describe(*_engine.Context().uiDrawList); }
    // What a list made from nothing shows now.
    std::string Fresh() {
        // Marking first keeps the build from reusing the kept list, and no frame runs, so nothing
        // else moves on. The result replaces the list that Drawn reads.
        _engine.Events().MarkChanged();
        _engine.Events().BuildDrawList();
        return Drawn();
    }

    Engine _engine;
    Canvas* _canvas;
    Image* _panel;
    Text* _label;
    Image* _bar;
    Image* _side;
};

TEST_F(InterfaceChangeTest, EveryKindOfChangeShowsInTheNextFrame) {
    // A second canvas with something on it, so changing its order or switching it off has a
    // visible effect.
    Canvas* top = ui::CreateCanvas(Scene(), "Top", {1280, 720});
    Image* cover = ui::CreateImage("Cover", top->gameObject(), Color(1, 1, 0, 1));
    cover->GetRectTransform()->Place({0, 0}, {0, 0}, {50, 50});
    auto* group = _panel->gameObject().AddComponent<CanvasGroup>();
    GameObject& holder = ui::CreateRect("Holder", _canvas->gameObject())->gameObject();
    _engine.RunFrame();
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other, so their order matters. Switching the group off shows only
    // because the step before left its alpha at 0.5, and the label is destroyed last because
    // nothing may touch it afterwards.
    const Step steps[] = {
        {"text", [&] { _label->SetText("Score 2"); }},
        {"text size", [&] { _label->SetFontSize(30); }},
        {"colour", [&] { _panel->SetColor(Color(0, 1, 1, 1)); }},
        {"tint", [&] { _side->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"fill", [&] { _bar->SetFillAmount(0.25f); }},
        {"sprite", [&] { _panel->SetSprite(MakeRoundedRectSprite(32, 8)); }},
        {"image type", [&] { _panel->SetType(ImageType::Sliced); }},
        {"rect size",
         [&] {
             _panel->GetRectTransform()->SetSizeDelta({500, 200});
         }},
        {"rect anchors",
         [&] {
             _side->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
         }},
        {"rect pivot",
         [&] {
             _side->GetRectTransform()->SetPivot({0, 0});
         }},
        {"parent's scale",
         [&] {
             _panel->transform().SetLocalScale({2, 2, 1});
         }},
        {"hidden", [&] { _side->gameObject().SetActive(false); }},
        {"shown", [&] { _side->gameObject().SetActive(true); }},
        {"graphic off", [&] { _bar->SetEnabled(false); }},
        {"graphic on", [&] { _bar->SetEnabled(true); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"group off", [&] { group->SetEnabled(false); }},
        {"moved under another parent", [&] { _bar->transform().SetParent(&holder.transform(), false); }},
        {"moved under another canvas", [&] { _side->transform().SetParent(&top->transform(), false); }},
        {"canvas order", [&] { top->SetSortingOrder(-1); }},
        {"canvas off", [&] { top->SetEnabled(false); }},
        {"canvas on", [&] { top->SetEnabled(true); }},
        {"window size",
         [&] {
             // Both ratios to the 1280 x 720 reference are 1.5, so the canvases scale by 1.5, and
             // the next step's constant 2 is a further change.
             _engine.Events().SetScreenSize({1920, 1080});
         }},
        {"canvas scale", [&] { _canvas->SetConstantScale(2); }},
        {"added", [&] { ui::CreateImage("New", _canvas->gameObject(), Color::White()); }},
        {"destroyed", [&] { Scene().Destroy(&_label->gameObject()); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string before = Drawn();
        step.change();
        _engine.RunFrame();
        // Copied as text before Fresh rebuilds, since both read the same list.
        const std::string cached = Drawn();
        // The first check proves the step changed something at all; the second catches a kept list
        // that was updated only in part.
        EXPECT_NE(cached, before);
        EXPECT_EQ(cached, Fresh());
    }
}

TEST_F(InterfaceChangeTest, AFrameThatChangesNothingKeepsTheListAndItsRects) {
    // Views set their labels and bars every frame, mostly to what they already show.
    const uint64_t revision = _engine.Events().Revision();
    const std::string drawn = Drawn();
    for (int i = 0; i < 3; ++i) {
        // These calls repeat what the fixture set or left at its default, so setting an equal
        // value must not count as a change.
        _label->SetText("Score 1");
        _bar->SetFillAmount(1);
        _panel->SetColor(Color(0, 0, 1, 1));
        _side->GetRectTransform()->Place({1, 1}, {-20, -20}, {100, 100});
        // The local position does change, to 0, 5 and 10, but a rect takes its place from its
        // anchors and anchored position, so nothing drawn depends on it.
        _side->transform().SetLocalPosition({5.0f * static_cast<float>(i), 0, 0});
        _engine.RunFrame();
    }
    EXPECT_EQ(_engine.Events().Revision(), revision);
    EXPECT_EQ(Drawn(), drawn);

    // A rect asked between frames answers for the change just made, and for its children.
    RectTransform* panel = _panel->GetRectTransform();
    // Read before the move: the panel goes from x = 100 to 200, so the label must follow by
    // exactly (100, 0) with no frame run.
    const Rect labelWas = _label->GetRectTransform()->ScreenRect();
    panel->SetAnchoredPosition({200, 100});
    EXPECT_EQ(panel->ScreenRect().min, (Vector2{200, 100}));
    EXPECT_EQ(_label->GetRectTransform()->ScreenRect().min, labelWas.min + Vector2(100, 0));
    _panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    // Scaled about the lower-left pivot, 400 x 300 becomes 200 x 150, so max is (200 + 200, 100 +
    // 150).
    EXPECT_EQ(panel->ScreenRect().max, (Vector2{400, 250}));
}

TEST_F(InterfaceChangeTest, WorldCanvasesFollowWhatCarriesThemWithoutARebuild) {
    Canvas* tag = ui::CreateWorldCanvas(Scene(), "NameTag", {100, 20});
    ui::CreateImage("Back", tag->gameObject(), Color::Black())->GetRectTransform()->Stretch();
    // Builds the list with the new canvas first, so that the revision read next already covers its
    // creation and only the movement is measured.
    _engine.RunFrame();
    const uint64_t revision = _engine.Events().Revision();
    for (int i = 1; i <= 3; ++i) {
        tag->transform().SetPosition({static_cast<float>(i), 2, 0});
        tag->transform().SetEulerAngles({0, 30.0f * static_cast<float>(i), 0});
        _engine.RunFrame();
        const UiBatch& batch = _engine.Context().uiDrawList->batches.back();
        ASSERT_TRUE(batch.worldSpace);
        // The canvas origin maps to the matrix's translation, so this gives the position whatever
        // the rotation. The matrix must follow each frame while the revision stays put.
        EXPECT_EQ(batch.world.MultiplyPoint3x4({}), (Vector3{static_cast<float>(i), 2, 0}));
    }
    EXPECT_EQ(_engine.Events().Revision(), revision);
}

// The mouse resting in one place: what lies under it changes by scale, by a move in the tree, by a
// canvas's order or a group's blocking, and the pointer follows without moving; the click lands.
TEST_F(InterfaceChangeTest, ARestingPointerSeesTheTreeChangeUnderIt) {
    Canvas* top = ui::CreateCanvas(Scene(), "Top", {1280, 720});
    int clicks = 0;
    Button* button = ui::CreateButton("Button", top->gameObject(), "OK");
    // The button covers (600, 500) to (700, 600) and the mouse rests at its middle. The panel ends
    // at (500, 400), so at first it does not lie under the mouse.
    button->GetComponent<RectTransform>()->Place({0, 0}, {600, 500}, {100, 100});
    button->OnClick().AddListener([&clicks] { ++clicks; });
    auto* group = button->gameObject().AddComponent<CanvasGroup>();
    Input& input = _engine.GetInput();
    input.MoveMouseTo({650, 550});
    _engine.RunFrames(2);
    ASSERT_EQ(_engine.Events().GetPointer(EventSystem::MousePointerId)->pointerEnter.Get(),
              &button->gameObject());
    GameObject& hidden = ui::CreateRect("Hidden", top->gameObject())->gameObject();
    hidden.SetActive(false);
    GameObject* cover = &_panel->gameObject();
    GameObject* self = &button->gameObject();
    struct Step {
        const char* what;
        std::function<void()> change;
        GameObject* over;
    };
    const Step steps[] = {
        {"shrunk away",
         [&] {
             // Scaled to a fifth about its lower-left corner, the button ends at (620, 520), short
             // of the mouse at (650, 550).
             button->transform().SetLocalScale({0.2f, 0.2f, 1});
         },
         nullptr},
        {"grown back",
         [&] {
             button->transform().SetLocalScale({1, 1, 1});
         },
         self},
        {"a panel grown under it on a lower canvas",
         [&] {
             // The panel now reaches (800, 700) and lies under the mouse too, but the button's
             // canvas is still in front.
             _panel->GetRectTransform()->SetSizeDelta({700, 600});
         },
         self},
        {"its canvas sent below the panel's", [&] { top->SetSortingOrder(-1); }, cover},
        {"brought up again", [&] { top->SetSortingOrder(1); }, self},
        {"its group lets the pointer through", [&] { group->SetBlocksRaycasts(false); }, cover},
        {"its group blocks again", [&] { group->SetBlocksRaycasts(true); }, self},
        {"moved under a hidden object", [&] { button->transform().SetParent(&hidden.transform(), false); },
         cover},
        {"moved back", [&] { button->transform().SetParent(&top->transform(), false); }, self},
    };
    // What the pointer is over, as the element under the canvas it belongs to (the panel's label
    // takes the pointer for the panel).
    auto owner = [](GameObject* go) -> GameObject* {
        // Climbs until the parent is a root, which here is the canvas: from the panel's label it
        // goes up once to the panel and stops. Null stays null, which the first step expects.
        while (go && go->transform().Parent() && go->transform().Parent()->Parent())
            go = &go->transform().Parent()->gameObject();
        return go;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The pointer is tested against the interface as the last frame left it.
        _engine.RunFrames(2);
        const PointerEventData* pointer = _engine.Events().GetPointer(EventSystem::MousePointerId);
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(owner(pointer->pointerEnter.Get()), step.over);
    }
    // The steps end with the button back on top, and the mouse has not moved since the start, so
    // this click relies on the hover having been kept up to date.
    input.SetMouseButton(0, true);
    input.SetMouseButton(0, false);
    _engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vg
