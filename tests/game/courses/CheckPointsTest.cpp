// Checkpoints: completing them, the last one done in course order, the counter, the carry button,
// the Obby's collect effect and its analytics count.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/courses/CheckPointTarget.h"
#include "game/courses/CheckPointsView.h"
#include "game/courses/ObjectTransitionView.h"
#include "game/courses/PointTrigger.h"
#include "game/courses/PointsContainer.h"
#include "game/courses/PointsView.h"
#include "game/courses/metrica/CheckPointTarget.h"
#include "game/courses/metrica/CheckPointTrigger.h"
#include "game/courses/metrica/CheckPointsMetrica.h"
#include "game/services/analytics/CloudMetricaTarget.h"
#include "game/services/analytics/MetricaSource.h"
#include "game/services/analytics/MobileMetricaTarget.h"
#include "tests/support/AnalyticsLines.h"

namespace vg {
namespace {

// The course in these tests is three gates, P0 to P2, each with its own red flag and its own
// rotation given to the trigger. The container receives them in index order, and that is the
// course order LastCompletePoint goes by. The player carries both target types, the course one and
// the metrica one, so a single body serves the completion tests and the analytics test, while the
// stranger has a collider and neither target.
class CheckPointsTest : public ::testing::Test {
protected:
    CheckPointsTest() {
        for (int i = 0; i < 3; ++i) {
            GameObject* gate = scene().CreateGameObject("P" + std::to_string(i));
            // Gate i stands at (0, i, 10i), so P1 is at (0, 1, 10) and P2 at (0, 2, 20); the
            // positions expected after a carry follow from these.
            gate->transform().SetPosition(Vector3(0, static_cast<float>(i), 10.0f * i));
            flags.push_back(gate->AddComponent<MeshRenderer>("cube", "", Color::Red()));
            points.push_back(gate->AddComponent<PointTrigger>());
            points.back()->Setup(flags.back(), Vector3(0, 90.0f * i, 0));
        }
        container = scene().CreateGameObject("Points")->AddComponent<PointsContainer>();
        container->Setup(points);
        player = scene().CreateGameObject("Player");
        player->AddComponent<CheckPointTarget>();
        player->AddComponent<metrica::CheckPointTarget>();
        playerCollider = player->AddComponent<BoxCollider>();
        stranger = scene().CreateGameObject("Stranger")->AddComponent<BoxCollider>();
    }
    Scene& scene() { return engine.GetScene(); }

    Engine engine;
    std::vector<PointTrigger*> points;
    std::vector<MeshRenderer*> flags;
    PointsContainer* container = nullptr;
    GameObject* player = nullptr;
    BoxCollider* playerCollider = nullptr;
    BoxCollider* stranger = nullptr;
};

TEST_F(CheckPointsTest, TheLastPointDoneInCourseOrderIsWhereTheCarryGoes) {
    EXPECT_FALSE(container->CanDisplaceObjectToPoint());
    // With no completed point the call must leave the body where it was, here at the origin,
    // instead of adding the offset.
    container->DisplaceToLastCompletePoint(player->transform(), Vector3(0, 1, 0));
    EXPECT_EQ(player->transform().Position(), Vector3(0, 0, 0));

    // Only a checkpoint body completes a point; the flag turns green.
    points[2]->OnTriggerEnter(*stranger);
    EXPECT_FALSE(points[2]->Complete());
    points[2]->OnTriggerEnter(*playerCollider);
    // P2 is touched before P1, so the most recent touch and the furthest point differ:
    // LastCompletePoint must still answer P2.
    points[1]->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(points[2]->Complete());
    EXPECT_EQ(flags[2]->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(flags[0]->GetColor(), Color::Red());
    EXPECT_EQ(container->LastCompletePoint(), points[2]);
    EXPECT_EQ(container->CompleteCount(), 2);
    container->DisplaceToLastCompletePoint(player->transform(), Vector3(0, 1, 0));
    // P2 at (0, 2, 20) plus the offset (0, 1, 0) passed in.
    EXPECT_EQ(player->transform().Position(), Vector3(0, 3, 20));
}

TEST_F(CheckPointsTest, TheCounterAndTheCarryButtonFollowThePoints) {
    GameObject* hud = scene().CreateGameObject("Hud");
    auto* text = hud->AddComponent<Text>();
    hud->AddComponent<PointsView>()->Setup(*container, *text);
    GameObject* buttonObject = scene().CreateGameObject("Carry");
    auto* button = buttonObject->AddComponent<Button>();
    auto* group = buttonObject->AddComponent<CanvasGroup>();
    buttonObject->AddComponent<ObjectTransitionView>()->Setup(*container, *button, player->transform(),
                                                              *group);
    // Both views are checked after a frame has run, so they have had the chance to read the
    // container.
    engine.RunFrame();
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    button->OnClick().Invoke();
    EXPECT_EQ(player->transform().Position(), Vector3(0, 0, 0)) << "nothing to carry to yet";

    points[1]->Execute();
    // Executing a completed point again must not raise the count, which is why the text below
    // reads 1 and not 2.
    points[1]->Execute();
    engine.RunFrame();
    EXPECT_EQ(text->GetText(), "1");
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    button->OnClick().Invoke();
    // P1 stands at y = 1 and the player arrives at y = 3, so the button's view carries to two
    // units above the point.
    EXPECT_EQ(player->transform().Position(), Vector3(0, 3, 10));
}

TEST_F(CheckPointsTest, AnObbyPointCollectsOnceWhateverTheTouches) {
    auto* animator = points[0]->gameObject().AddComponent<Animator>();
    auto* particles = points[0]->gameObject().AddComponent<ParticleSystem>();
    auto* view = points[0]->gameObject().AddComponent<CheckPointsView>();
    view->Setup(*points[0], animator, particles);
    engine.RunFrame();
    EXPECT_FALSE(view->Activated());
    points[0]->OnTriggerEnter(*playerCollider);
    engine.RunFrame();
    EXPECT_TRUE(view->Activated());
    // Consuming the trigger also clears it, so the check after the second touch would see a
    // trigger raised anew.
    EXPECT_TRUE(animator->ConsumeTrigger("Collect"));
    EXPECT_TRUE(particles->IsPlaying());
    points[0]->OnTriggerEnter(*playerCollider);
    engine.RunFrame();
    EXPECT_FALSE(animator->IsTriggerSet("Collect"));
}

TEST_F(CheckPointsTest, AnalyticsCountsTheCheckpointsInTheOrderPassedOnceEach) {
    // Both services write to this one record, told apart by service name. It and the queue are
    // declared first so that they outlive the services built on them.
    AnalyticsRecord record;
    MainThreadQueue queue;
    SecondAnalyticsService second(record, queue);
    MobileAnalyticsService mobile(record);
    CloudMetricaTarget cloud(second);
    MobileMetricaTarget mobileTarget(mobile);
    auto* source = scene().CreateGameObject("Source")->AddComponent<MetricaSource>();
    source->Initialize({&cloud, &mobileTarget});
    auto* metrica = scene().CreateGameObject("Metrica")->AddComponent<metrica::CheckPointsMetrica>();
    metrica->Setup(source);
    std::vector<metrica::CheckPointTrigger*> triggers;
    for (PointTrigger* point : points) {
        triggers.push_back(point->gameObject().AddComponent<metrica::CheckPointTrigger>());
        triggers.back()->Setup(*metrica);
    }
    // C, A, B, then C again and a body that is no analytics target.
    for (int i : {2, 0, 1, 2})
        triggers[i]->OnTriggerEnter(*playerCollider);
    triggers[1]->OnTriggerEnter(*stranger);
    // Numbers follow the order of passing, not the index: P2 counts as 1, P0 as 2 and P1 as 3. The
    // second touch of P2 and the stranger's touch add nothing, so the value stops at 3.
    EXPECT_EQ(metrica->Value(), 3);
    EXPECT_EQ(test::EventNamesOf(record, "mobile"),
              (std::vector<std::string>{"LevelWin1", "LevelWin2", "LevelWin3"}));
    std::vector<nlohmann::ordered_json> second_ = test::EventsOf(record, "second");
    ASSERT_EQ(second_.size(), 3u);
    EXPECT_EQ(second_[2].dump(),
              R"({"service":"second","call":"LogEvent","event":"level_end","parameters":{"level_name":"3","success":"true"}})");
    // Three counted passes, each reported to two services, make six lines, so neither ignored
    // touch left one.
    EXPECT_EQ(record.Lines().size(), 6u);
}

}  // namespace
}  // namespace vg
