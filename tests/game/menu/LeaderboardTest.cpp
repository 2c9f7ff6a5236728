// The leaderboard window, its authorisation warning and its rows, over a score service that
// never authorises, as this build's.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/IScoreService.h"
#include "game/menu/LeaderboardEntryView.h"
#include "game/menu/LeaderboardPresenter.h"
#include "game/menu/LeaderboardSettings.h"
#include "game/menu/LeaderboardView.h"
#include "game/menu/LeaderboardWarning.h"

namespace vg {
namespace {

// Checks the leaderboard flow against a service that records its calls in plain fields, so a test
// can change its authorised state and read back what was asked of it. Buttons are pressed by
// invoking their click signals; the presenter answers by showing the warning, showing the window
// or calling the service. LeaderboardSettings reaches the service through a shared static pointer,
// which the fixture sets before building the scene and clears when it ends. Rows are tested
// separately on a LeaderboardView with a small template.
struct Service : IScoreService {
    bool Authorized() const override { return authorized; }
    void OpenLeaderboard(const std::string& board, int top) override {
        opened.push_back(board + ":" + std::to_string(top));
    }
    void Authorize() override { ++authorizations; }
    void AddScore(const std::string&, int value) override { scores.push_back(value); }
    bool authorized = false;
    std::vector<std::string> opened;
    int authorizations = 0;
    std::vector<int> scores;
};

class LeaderboardTest : public ::testing::Test {
protected:
    LeaderboardTest() {
        LeaderboardSettings::UseService(&service);
        Scene& scene = engine.GetScene();
        window = scene.CreateGameObject("Window");
        GameObject* warningObject = scene.CreateGameObject("Warning");
        warning = warningObject->AddComponent<LeaderboardWarning>();
        warningClose = scene.CreateGameObject("WarningClose")->AddComponent<Button>();
        authorize = scene.CreateGameObject("Authorize")->AddComponent<Button>();
        warning->Setup(*warningClose, *authorize);
        open = scene.CreateGameObject("Open")->AddComponent<Button>();
        close = scene.CreateGameObject("Close")->AddComponent<Button>();
        presenter = scene.CreateGameObject("Presenter")->AddComponent<LeaderboardPresenter>();
        presenter->Setup(*window, *warning, *open, *close);
        // One frame runs before each test so the components have started; the first test then
        // expects both window and warning to be hidden.
        engine.RunFrame();
    }
    // Clears the shared pointer while the service member still exists, since it would otherwise
    // dangle into the next test.
    ~LeaderboardTest() override { LeaderboardSettings::UseService(nullptr); }

    // Declared before the engine and so destroyed after it, which keeps the service alive while
    // the scene is torn down.
    Service service;
    Engine engine;
    GameObject* window = nullptr;
    LeaderboardWarning* warning = nullptr;
    Button *warningClose = nullptr, *authorize = nullptr, *open = nullptr, *close = nullptr;
    LeaderboardPresenter* presenter = nullptr;
};

TEST_F(LeaderboardTest, OpeningAsksToAuthoriseFirstAndTheWindowShowsOnlyOnceAuthorised) {
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_FALSE(warning->gameObject().ActiveSelf());
    open->OnClick().Invoke();
    EXPECT_TRUE(warning->gameObject().ActiveSelf());
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(service.opened.empty());
    authorize->OnClick().Invoke();
    // Asking for authorisation is only a request: the fake stays unauthorised, so the warning has
    // to be closed by its own button.
    EXPECT_EQ(service.authorizations, 1);
    warningClose->OnClick().Invoke();
    EXPECT_FALSE(warning->gameObject().ActiveSelf());

    // A service that authorised raises the event: the warning goes, the window comes.
    open->OnClick().Invoke();
    // The event is raised by hand while the service still answers false, so it is the event alone
    // that swaps the warning for the window.
    warning->Authorized().Invoke();
    EXPECT_FALSE(warning->gameObject().ActiveSelf());
    EXPECT_TRUE(window->ActiveSelf());
    close->OnClick().Invoke();
    EXPECT_FALSE(window->ActiveSelf());
    // From now on the open button goes straight to the service, which receives the board's name
    // and a limit of 10.
    service.authorized = true;
    open->OnClick().Invoke();
    // Exactly one entry, so neither the earlier clicks nor the raised event had opened a board on
    // the service.
    EXPECT_EQ(service.opened, (std::vector<std::string>{"VoxelgardScore:10"}));

    // Disabled, the presenter no longer answers its buttons.
    presenter->SetEnabled(false);
    warning->Authorized().Invoke();
    // The same event showed the window earlier, so its staying hidden shows that disabling the
    // presenter removed its listener.
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(LeaderboardTest, ScoresAreReportedToTheServiceAndDisablingTheViewRemovesItsRows) {
    LeaderboardSettings::AddScore(1);
    LeaderboardSettings::AddScore(30);
    // Each score arrives on its own and in order, neither summed nor reduced to the highest.
    EXPECT_EQ(service.scores, (std::vector<int>{1, 30}));

    GameObject* rows = engine.GetScene().CreateGameObject("Rows");
    rows->AddComponent<RectTransform>();
    auto* view = engine.GetScene().CreateGameObject("Board")->AddComponent<LeaderboardView>();
    LeaderboardView::Parts parts;
    // The function builds one row with its three texts as children, so they go away together with
    // the row when it is destroyed.
    parts.entryTemplate = std::make_shared<const Template>("Entry", [](Scene& scene) {
        GameObject* row = scene.CreateGameObject("Entry");
        auto* rank = scene.CreateGameObject("Rank", &row->transform())->AddComponent<Text>();
        auto* name = scene.CreateGameObject("Name", &row->transform())->AddComponent<Text>();
        auto* score = scene.CreateGameObject("Score", &row->transform())->AddComponent<Text>();
        row->AddComponent<LeaderboardEntryView>()->Setup(*rank, *name, *score);
        return row;
    });
    // Rows are placed under this transform, which is why its child count can show below that none
    // is left.
    parts.container = &rows->transform();
    view->Setup(std::move(parts));
    engine.RunFrame();
    for (int i = 1; i <= 5; ++i)
        view->AddEntry(i, "Player" + std::to_string(i), 100 - i);
    ASSERT_EQ(view->Views().size(), 5u);
    EXPECT_EQ(view->Views()[4]->NameText()->GetText(), "Player5");
    EXPECT_EQ(view->Views()[4]->ScoreText()->GetText(), "95");
    view->SetEnabled(false);
    // The frame lets destruction that waits for the end of a frame finish before the children are
    // counted.
    engine.RunFrame();
    EXPECT_TRUE(view->Views().empty());
    EXPECT_EQ(rows->transform().ChildCount(), 0);
}

}  // namespace
}  // namespace vg
