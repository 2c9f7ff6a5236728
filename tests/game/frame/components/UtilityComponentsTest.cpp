/*
 * Tests small scene components one at a time: clocks, counters, click sounds, pointer checks,
 * billboards, followers, movers, spinners and a filled image. Where an engine is needed the test
 * has its own, so nothing carries over between tests. The usual path is to build the object,
 * attach the component, run a known number of frames and compare. Frame count times step gives the
 * elapsed time, so expected values can be worked out by hand as long as the step stays below the
 * engine's cap of a third of a second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/Near.h"

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/audio/ButtonClickSound.h"
#include "game/frame/audio/ButtonClickSoundSource.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/components/CountView.h"
#include "game/frame/components/DestroyParticleSystem.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/components/FollowTarget.h"
#include "game/frame/components/LookAtDirectionalCamera.h"
#include "game/frame/components/MovingObject.h"
#include "game/frame/components/Rotate.h"
#include "game/frame/components/SlicedFilledImage.h"
#include "game/frame/components/TimeCountView.h"

namespace vg {
namespace {

TEST(TimeCountViewTest, ShowsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded: 75.9 is one minute and 15.9 seconds, shown as 01:15, and 59.99
    // does not become 01:00. There is no hours field, so minutes run past 59 and may take three
    // digits.
    const Case cases[] = {
        {0, "00:00"}, {59.99f, "00:59"}, {75.9f, "01:15"}, {3600, "60:00"}, {6000.5f, "100:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeCountView::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(TimeCountViewTest, CountsScaledFrameTimeUntilStopped) {
    Engine engine;
    GameObject* go = engine.GetScene().CreateGameObject("Timer");
    auto* label = go->AddComponent<Text>();
    auto* view = go->AddComponent<TimeCountView>(label);
    engine.RunFrames(65, 1.0f);  // capped at a third of a second each
    EXPECT_NEAR(view->Value(), 65.0f / 3.0f, 1e-3f);
    // 65 thirds of a second are 21.67 s, and the label drops the fraction.
    EXPECT_EQ(label->GetText(), "00:21");
    // At scale 0 frames still run but carry no scaled time, so ten of them must add nothing.
    engine.GetTime().SetTimeScale(0);
    engine.RunFrames(10, 0.1f);
    EXPECT_NEAR(view->Value(), 65.0f / 3.0f, 1e-3f);
    // The scale goes back to 1 first, so that only Stop can explain why the next second of frames
    // adds nothing.
    engine.GetTime().SetTimeScale(1);
    view->Stop();
    engine.RunFrames(10, 0.1f);
    EXPECT_NEAR(view->Value(), 65.0f / 3.0f, 1e-3f);
    EXPECT_FALSE(view->Active());
}

TEST(CountViewTest, ShowsCountOverMaximumInTheLimitColourAtTheMaximum) {
    Engine engine;
    GameObject* container = engine.GetScene().CreateGameObject("Container");
    auto* text = container->AddComponent<Text>();
    // The first colour is the normal one, the second is for a count that has reached the maximum.
    CountView::Parts parts{text, container, Color::White(), Color::Red()};
    auto* view = container->AddComponent<CountView>(parts);
    view->Initialize(16);
    struct Case {
        int count;
        const char* text;
        Color color;
    };
    // The order makes the colour change both ways: red at 16, back to white at 15, red again at
    // 17, white at 0. A count over the maximum is shown as it is, not clamped to 16.
    const Case cases[] = {{16, "16/16", Color::Red()},
                          {15, "15/16", Color::White()},
                          {17, "17/16", Color::Red()},
                          {0, "0/16", Color::White()}};
    for (const Case& c : cases) {
        view->SetCount(c.count);
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(text->GetColor(), c.color) << c.count;
    }
    // Hiding works on the container, which here also carries the view itself, so the view must
    // still answer SetActive while its own object is inactive.
    view->SetActive(false);
    EXPECT_FALSE(container->ActiveSelf());
    view->SetActive(true);
    EXPECT_TRUE(container->ActiveSelf());
}

// Two scenes, each with its own click-sound source and a button with the click sound.
class ButtonClickSoundTest : public ::testing::Test {
protected:
    // The audio system is attached before any scene is built. The builder only runs when a scene
    // loads, and then appends its source and button, so index 0 belongs to scene A and index 1 to
    // scene B when they load in that order.
    ButtonClickSoundTest() {
        _engine.Context().audio = &_audio;
        // This size puts the middle of the screen at (640, 360), where ClickCentre points.
        _engine.Events().SetScreenSize({1280, 720});
        auto build = [this](Scene& scene) {
            GameObject* sourceObject = scene.CreateGameObject("ClickSound");
            auto* audioSource = sourceObject->AddComponent<AudioSource>(GameSounds().Clip(Sounds::Click));
            auto* sound = sourceObject->AddComponent<SoundSource>(audioSource);
            sourceObject->AddComponent<ButtonClickSoundSource>(sound);
            Canvas* canvas = ui::CreateCanvas(scene, "Canvas");
            Button* button = ui::CreateButton("Play", canvas->gameObject(), "Play");
            button->gameObject().AddComponent<ButtonClickSound>(button);
            _sources.push_back(audioSource);
            _buttons.push_back(button);
        };
        _engine.Scenes().Register("A", build);
        _engine.Scenes().Register("B", build);
    }
    // Empties the scene while all members still exist, so the components go before the audio
    // system, the engine and the references are taken down.
    ~ButtonClickSoundTest() override { _engine.GetScene().Clear(); }

    // Press and release are both fed in before a frame runs, and two frames then let the interface
    // act on them. The button has to lie under the middle of the screen.
    void ClickCentre() {
        Input& input = _engine.GetInput();
        input.MoveMouseTo({640, 360});
        input.SetMouseButton(0, true);
        input.SetMouseButton(0, false);
        _engine.RunFrames(2);
    }

    // Device, audio system and engine are declared in the order they depend on each other.
    // Destruction runs backwards, so the engine, whose context points at the audio system, goes
    // first.
    AudioDeviceNull _device;
    AudioSystem _audio{&_device};
    Engine _engine;
    // References rather than raw pointers, because the tests ask whether these objects still exist
    // after a scene change. A reference to a destroyed object tests as false.
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<Button>> _buttons;
};

TEST_F(ButtonClickSoundTest, ASecondSourceRemovesItselfAndClicksKeepUsingTheFirst) {
    _engine.Scenes().LoadScene("A");
    _engine.RunFrame();
    ButtonClickSoundSource* first = ButtonClickSoundSource::Instance();
    ASSERT_NE(first, nullptr);
    ClickCentre();
    EXPECT_EQ(_sources[0]->PlayCount(), 1);
    // Stops the test here if the count is wrong, so that the next line never indexes an empty
    // list.
    ASSERT_EQ(_device.Played().size(), 1u);
    EXPECT_EQ(_device.Played()[0].clip, Sounds::Click);

    _engine.Scenes().LoadScene("B");
    _engine.RunFrame();
    // The first survived the load; the second's object is gone.
    EXPECT_EQ(ButtonClickSoundSource::Instance(), first);
    // The source from A outlives its scene, the one from B has removed itself, and A's button went
    // with A in the ordinary way.
    EXPECT_TRUE(_sources[0]);
    EXPECT_FALSE(_sources[1]);
    EXPECT_FALSE(_buttons[0]);
    ClickCentre();
    // This click lands on B's button but plays through A's source, so that source's count rises
    // from 1 to 2.
    EXPECT_EQ(_sources[0]->PlayCount(), 2);

    // A disabled click sound stays quiet; the button still works.
    int clicks = 0;
    _buttons[1]->OnClick().AddListener([&clicks] { ++clicks; });
    // Only the sound component is switched off. The listener sits on the button itself, so it
    // still counts the click while the play count stays at 2.
    _buttons[1]->GetComponent<ButtonClickSound>()->SetEnabled(false);
    ClickCentre();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(_sources[0]->PlayCount(), 2);
}

TEST(DestroyParticleSystemTest, RemovesTheObjectOnceTheEffectHasEnded) {
    Engine engine;
    GameObject* effect = engine.GetScene().CreateGameObject("Effect");
    auto* particles = effect->AddComponent<ParticleSystem>();
    ParticleSystem::Settings s;
    s.lifetime = 0.2f;
    // Without jitter the particles have one fixed lifetime, which makes the frame counts below
    // predictable.
    s.lifetimeJitter = 0;
    particles->SetSettings(s);
    particles->Play();
    effect->AddComponent<DestroyParticleSystem>(particles);
    // A raw pointer would dangle once the object is removed; the reference can be asked safely.
    Ref<GameObject> ref(effect);
    // At 60 frames a second, 6 frames are 0.1 s, within the 0.2 s lifetime. The next 30 bring the
    // total to 0.6 s, well after the effect has ended.
    engine.RunFrames(6);
    EXPECT_TRUE(ref);
    engine.RunFrames(30);
    EXPECT_FALSE(ref);
}

TEST(MouseOverUITest, AnswersForHitsOnTheInterfaceLayerOnly) {
    Engine engine;
    engine.Events().SetScreenSize({1280, 720});
    Canvas* canvas = ui::CreateCanvas(engine.GetScene(), "Canvas");
    Image* onUi = ui::CreateImage("OnUi", canvas->gameObject());
    onUi->GetRectTransform()->Place({0, 0}, {0, 0}, {100, 100});
    Image* elsewhere = ui::CreateImage("Elsewhere", canvas->gameObject());
    elsewhere->GetRectTransform()->Place({1, 1}, {0, 0}, {100, 100});
    // Moves this image off the interface layer. It is still drawn and can still be hit, but a hit
    // on it must not count.
    elsewhere->gameObject().SetLayer(0);
    struct Case {
        Vector2 pointer;
        bool over;
    };
    // One pointer over an interface image, one over the image on the other layer, and one over
    // nothing.
    const Case cases[] = {{{50, 50}, true}, {{1230, 670}, false}, {{640, 360}, false}};
    for (const Case& c : cases) {
        engine.GetInput().MoveMouseTo(c.pointer);
        // The event system needs a frame to take in the new pointer position before it is asked.
        engine.RunFrame();
        EXPECT_EQ(EventSystemExtensions::MouseOverUI(engine.Events()), c.over) << c.pointer.x;
    }
}

TEST(BillboardAndFollowerTest, FaceTheCameraAndFollowTheTarget) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject* camera = scene.CreateGameObject("Camera");
    // A quarter turn about the up axis makes the camera look along +x, so the two labels must end
    // up looking along -x and +x.
    camera->transform().SetEulerAngles({0, 90, 0});
    // By default the component looks against the camera's direction; passing false makes it look
    // the same way as the camera.
    auto* inverted = scene.CreateGameObject("Label")->AddComponent<FaceToCamera>(camera);
    auto* straight = scene.CreateGameObject("Arrow")->AddComponent<FaceToCamera>(camera, false);
    GameObject* target = scene.CreateGameObject("Target");
    target->transform().SetPosition({3, 4, 5});
    auto* follower = scene.CreateGameObject("Follower")->AddComponent<FollowTarget>(target);
    engine.RunFrame();
    test::ExpectNear(inverted->transform().Forward(), {-1, 0, 0});
    test::ExpectNear(straight->transform().Forward(), {1, 0, 0});
    test::ExpectNear(follower->transform().Position(), {3, 4, 5});
    target->transform().SetPosition({-1, 0, 2});
    // One frame is enough to reach the new place: the follower takes over the target's position
    // without easing or offset.
    engine.RunFrame();
    test::ExpectNear(follower->transform().Position(), {-1, 0, 2});
}

// A billboard that already faces a still camera is left alone; whatever turns it or the camera
// away brings it round again in the next frame.
TEST(BillboardAndFollowerTest, ABillboardTurnsAgainAfterTheCameraOrItsCarrierTurns) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject* camera = scene.CreateGameObject("Camera");
    GameObject* carrier = scene.CreateGameObject("Bot");
    // The label is a child of the carrier, so turning the carrier turns the label in the world
    // even though nobody writes to the label's own transform.
    GameObject* label = scene.CreateGameObject("Name", &carrier->transform());
    label->AddComponent<FaceToCamera>(camera, false);
    engine.RunFrames(2);
    // The version number shows whether the transform was written to. It is read after two frames,
    // when the label has settled, and must not move while nothing turns.
    const unsigned still = label->transform().Version();
    engine.RunFrames(2);
    EXPECT_EQ(label->transform().Version(), still);
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in order on the same objects, each starting from the state the last one left.
    // That is why the second can set the camera to the 90 degrees it already has.
    const Step steps[] = {
        {"camera turned",
         [&] {
             camera->transform().SetEulerAngles({0, 90, 0});
         }},
        {"camera set again to the same way",
         [&] {
             camera->transform().SetEulerAngles({0, 90, 0});
         }},
        {"carrier turned",
         [&] {
             carrier->transform().SetEulerAngles({0, -45, 0});
         }},
        {"label turned by hand",
         [&] {
             label->transform().SetEulerAngles({30, 0, 0});
         }},
        {"camera moved and tipped",
         [&] {
             camera->transform().SetPosition({1, 2, 3});
             camera->transform().SetEulerAngles({20, 180, 0});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        engine.RunFrame();
        // Directions are compared in world space, so the label must have made up for its carrier's
        // turn as well as the camera's.
        test::ExpectNear(label->transform().Forward(), camera->transform().Forward());
    }
}

TEST(LookAtDirectionalCameraTest, AimsAtThePointFiftyUnitsAlongTheCentreRay) {
    Engine engine;
    GameObject* camera = engine.GetScene().CreateGameObject("Camera");
    camera->transform().SetPosition({0, 10, 0});
    GameObject* node = engine.GetScene().CreateGameObject("Gun");
    LookAtDirectionalCamera aim(camera);
    // The aim is worked out on this call, without running a frame. The unturned camera at height
    // 10 looks along +z, so 50 units ahead is (0, 10, 50), and the node at the origin aims along
    // that vector.
    aim.Execute(node->transform());
    test::ExpectNear(aim.TargetPoint(), {0, 10, 50});
    test::ExpectNear(node->transform().Forward(), Vector3{0, 10, 50}.Normalized());
}

TEST(MovingObjectTest, MovesToTheEndPointAndBackForever) {
    Engine engine;
    GameObject* end = engine.GetScene().CreateGameObject("End");
    end->transform().SetPosition({10, 0, 0});
    GameObject* platform = engine.GetScene().CreateGameObject("Platform");
    platform->AddComponent<MovingObject>(end, 1.0f);
    const float frame = 0.05f;
    engine.RunFrame(frame);  // starts the tween
    struct Sample {
        int frames;
        float x;
    };
    // Linear there in one second, back in the next, and again.
    const Sample samples[] = {{10, 5}, {10, 10}, {10, 5}, {10, 0}, {10, 5}};
    for (const Sample& s : samples) {
        engine.RunFrames(s.frames, frame);
        // One frame covers 0.5 units, so a tolerance of 0.3 still catches a platform that is a
        // whole frame early or late.
        EXPECT_NEAR(platform->transform().Position().x, s.x, 0.3f);
    }
}

TEST(RotateTest, TurnsAboutItsOwnAxesAtTheGivenSpeed) {
    Engine engine;
    // Without arguments it turns about the up axis alone, at 10 degrees a second.
    auto* yOnly = engine.GetScene().CreateGameObject("Y")->AddComponent<Rotate>();
    // The flags choose the axes in x, y, z order; the speed is in degrees a second.
    auto* fast =
        engine.GetScene().CreateGameObject("X")->AddComponent<Rotate>(RotateAxes{true, false, false}, 45);
    engine.RunFrames(30, 0.1f);
    // Three seconds: 30 degrees about up, 135 about right.
    test::ExpectNear(yOnly->transform().Forward(), Quaternion::Euler(0, 30, 0) * Vector3::Forward());
    // Comparing forward vectors is enough here because both turns move that vector. A turn about
    // the forward axis itself would not show.
    test::ExpectNear(fast->transform().Forward(), Quaternion::Euler(135, 0, 0) * Vector3::Forward());
}

TEST(SlicedFilledImageTest, CutsTheNineSlicesAlongItsDirection) {
    Engine engine;
    engine.Events().SetScreenSize({1280, 720});
    Canvas* canvas = ui::CreateCanvas(engine.GetScene(), "Canvas");
    RectTransform* rect = ui::CreateRect("Sliced", canvas->gameObject());
    // Places the bar at the screen's origin, so its size of 200 by 40 can be read directly as quad
    // coordinates.
    rect->Place({0, 0}, {0, 0}, {200, 40});
    auto* bar = rect->gameObject().AddComponent<SlicedFilledImage>();
    bar->SetSprite(MakeRoundedRectSprite(32, 8));
    bar->SetFillAmount(0.5f);
    struct Case {
        SlicedFilledImage::FillDirection direction;
        Rect covered;
    };
    // At half fill the direction says which way the bar grows, so Right keeps x from 0 to 100
    // while Left keeps 100 to 200. Up and Down halve the height of 40 in the same way.
    const Case cases[] = {
        {SlicedFilledImage::FillDirection::Right, {{0, 0}, {100, 40}}},
        {SlicedFilledImage::FillDirection::Left, {{100, 0}, {200, 40}}},
        {SlicedFilledImage::FillDirection::Up, {{0, 0}, {200, 20}}},
        {SlicedFilledImage::FillDirection::Down, {{0, 20}, {200, 40}}},
    };
    for (const Case& c : cases) {
        bar->SetFillDirection(c.direction);
        engine.RunFrame();
        std::vector<UiQuad> quads;
        // The batch may hold other quads too, so the bar's own are picked out by their texture.
        for (const UiQuad& q : engine.Context().uiDrawList->batches.at(0).quads)
            if (q.texture == bar->Sprite()->texture->id)
                quads.push_back(q);
        // The box below starts from the first quad, so the test must stop here if there is none.
        ASSERT_FALSE(quads.empty());
        // Grows one box around all the bar's quads. Its edges show where the slices were cut,
        // whatever their number.
        Rect covered{quads[0].min, quads[0].max};
        for (const UiQuad& q : quads) {
            covered.min = {std::min(covered.min.x, q.min.x), std::min(covered.min.y, q.min.y)};
            covered.max = {std::max(covered.max.x, q.max.x), std::max(covered.max.y, q.max.y)};
        }
        EXPECT_EQ(covered, c.covered) << static_cast<int>(c.direction);
        // The first corner keeps its border size when it is inside the fill.
        if (c.direction == SlicedFilledImage::FillDirection::Right) {
            // The fill reaches x = 100, far beyond the 8-unit border, so the corner is neither cut
            // nor squeezed.
            EXPECT_EQ(quads[0].max - quads[0].min, (Vector2{8, 8}));
        }
    }
    // An empty bar must add no quads at all, rather than quads of no width.
    bar->SetFillAmount(0);
    engine.RunFrame();
    for (const UiQuad& q : engine.Context().uiDrawList->batches.at(0).quads)
        EXPECT_NE(q.texture, bar->Sprite()->texture->id);
}

}  // namespace
}  // namespace vg
