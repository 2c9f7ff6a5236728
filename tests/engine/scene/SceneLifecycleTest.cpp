/*
 * Steps an Engine by hand and checks how its scene treats objects, behaviours, coroutines, delayed
 * calls, templates and scene loads. Tests change the scene, run frames of a chosen length and then
 * compare the outcome, so the point at which a frame is run is part of what is being tested.
 * Lifecycle callbacks are recorded through a global journal that the fixture points at its own
 * list, and the recorded order is compared whole. Ref handles watch objects that may be gone,
 * since a raw pointer must not be read after the frame that destroys its target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace vg {
namespace {

// Set by the fixture for the length of one test. TearDown clears it before the fixture's members
// are destroyed, so callbacks that come while the engine is torn down are dropped instead of
// recorded.
std::vector<std::string>* g_journal = nullptr;

class Journaled : public Behaviour {
public:
    explicit Journaled(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries are the tag, a dot and the callback's name, such as "a.Awake", so a single list can
    // hold several behaviours and still show who was called when.
    void Note(const char* what) {
        if (g_journal)
            g_journal->push_back(_tag + "." + what);
    }
    std::string _tag;
};

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }
    // Declared before the engine, so it is built first and destroyed last.
    std::vector<std::string> journal;
    Engine engine;
    // Must stay below engine, because members are initialised in the order they are declared. The
    // tests keep using this one reference across scene loads, so a load has to refill the same
    // Scene, not swap in another.
    Scene& scene = engine.GetScene();
};

TEST_F(SceneLifecycleTest, CallsArriveInFrameOrder) {
    scene.CreateGameObject("a")->AddComponent<Journaled>("a");
    engine.RunFrame(0.02f);
    engine.RunFrame(0.02f);
    // Two frames give nine entries: Awake, OnEnable and Start once, then FixedUpdate, Update and
    // LateUpdate for each frame. The test counts on one FixedUpdate per 0.02 s frame, so changing
    // the step can change the list.
    std::vector<std::string> expected{"a.Awake",       "a.OnEnable", "a.Start",
                                      "a.FixedUpdate", "a.Update",   "a.LateUpdate",
                                      "a.FixedUpdate", "a.Update",   "a.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneLifecycleTest, InactiveObjectWakesOnActivationAndDisablesOnDeactivation) {
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", &parent->transform());
    // The parent is switched off before the component is added, so the child is inactive only
    // through its parent, and adding a behaviour there must not wake it.
    parent->SetActive(false);
    child->AddComponent<Journaled>("c");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // No frame has run, so both calls come from inside SetActive. Awake was held back until this
    // first activation.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST_F(SceneLifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadMissing) {
    GameObject* go = scene.CreateGameObject("doomed");
    auto* b = go->AddComponent<Journaled>("d");
    Ref<GameObject> ref(go);
    Ref<Journaled> bref(b);
    // Lets the start-up calls happen first; clearing the journal afterwards leaves only what the
    // destruction adds.
    engine.RunFrame(0.01f);
    journal.clear();
    scene.Destroy(go);
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_TRUE(ref.Get() != nullptr);  // still in memory until the frame ends
    engine.RunFrame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(bref);
    EXPECT_TRUE(bref.Expired());
    // The exact match also says that no FixedUpdate, Update or LateUpdate reaches the behaviour in
    // the frame that removes it.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
}

TEST_F(SceneLifecycleTest, DelayedDestroyCountsScaledTime) {
    Ref<GameObject> ref(scene.CreateGameObject("later"));
    scene.Destroy(ref.Get(), 0.5f);
    engine.RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    engine.GetTime().SetTimeScale(0);
    engine.RunFrames(50, 0.02f);
    EXPECT_TRUE(ref);
    engine.GetTime().SetTimeScale(1);
    // The frames at scale zero added nothing, so 0.4 s has been counted. Six more make 0.52 s,
    // past the 0.5 s delay; five would land on the limit itself, where float rounding could
    // decide.
    engine.RunFrames(6, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycleTest, DestroyingAParentTakesItsChildren) {
    GameObject* parent = scene.CreateGameObject("parent");
    Ref<GameObject> child(scene.CreateGameObject("child", &parent->transform()));
    // Only the parent is handed to Destroy; the child has to go within the same frame for the
    // count to reach zero.
    scene.Destroy(parent);
    engine.RunFrame();
    EXPECT_FALSE(child);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Children leave their parent's list in any order, many in one frame, and the rest keep their sibling
// order; a child destroyed while its parent lives is gone from every view of the list at once.
TEST_F(SceneLifecycleTest, ChildrenLeavingKeepTheOthersInSiblingOrder) {
    GameObject* parent = scene.CreateGameObject("parent");
    std::vector<GameObject*> children;
    for (int i = 0; i < 8; ++i)
        children.push_back(scene.CreateGameObject("c" + std::to_string(i), &parent->transform()));
    // Reads the list through the iterating view and puts a space after each name, hence the
    // trailing space in the expected strings. ChildCount and GetChild are checked beside it
    // because they must agree with it.
    auto names = [&] {
        std::string out;
        for (Transform* t : parent->transform().Children())
            out += t->gameObject().Name() + " ";
        return out;
    };
    children[1]->transform().SetParent(nullptr);
    // Takes effect without a frame, so children[4] must not be used from here on.
    scene.DestroyImmediate(children[4]);
    children[7]->transform().SetParent(&children[0]->transform());
    // Of c0 to c7, c1 went to the root, c4 was destroyed and c7 moved under c0. That leaves c0,
    // c2, c3, c5 and c6, with c5 at index 3.
    EXPECT_EQ(parent->transform().ChildCount(), 5);
    EXPECT_EQ(names(), "c0 c2 c3 c5 c6 ");
    EXPECT_EQ(parent->transform().GetChild(3)->gameObject().Name(), "c5");
    GameObject* late = scene.CreateGameObject("late", &parent->transform());
    // A returning child joins at the end instead of its old place: c0 c2 c3 c5 c6 late c1.
    // Removing c2 and c5 in the coming frame then gives the order expected below.
    children[1]->transform().SetParent(&parent->transform());
    scene.Destroy(children[2]);
    scene.Destroy(children[5]);
    engine.RunFrame();
    EXPECT_EQ(names(), "c0 c3 c6 late c1 ");
    // c7 now sits under c0, so this also shows that Find reaches below the direct children.
    EXPECT_EQ(parent->transform().Find("c7"), &children[7]->transform());
    late->transform().SetParent(nullptr);
    EXPECT_EQ(names(), "c0 c3 c6 c1 ");
    EXPECT_EQ(parent->transform().GetChild(3), &children[1]->transform());
}

// While a load clears the scene, callbacks still see a sound scene: a search finds only what is left,
// an object made under a dying one goes with it, and the kept objects stay findable and counted.
struct SearchOnDestroy : Behaviour {
    // Must be set right after the component is added, as OnDestroy uses it without a null check.
    std::vector<size_t>* seen = nullptr;
    void OnDestroy() override {
        seen->push_back(scene().FindObjectsOfType<SearchOnDestroy>(true).size());
        // Adds a child to an object that is already being destroyed, the case in which a new
        // object could be left behind without a parent.
        scene().CreateGameObject("late", &transform());
    }
};

TEST_F(SceneLifecycleTest, ClearingForALoadKeepsTheSceneSoundForCallbacks) {
    std::vector<size_t> seen;
    GameObject* kept = scene.CreateGameObject("kept");
    scene.DontDestroyOnLoad(kept);
    for (int i = 0; i < 3; ++i) {
        GameObject* root = scene.CreateGameObject("root" + std::to_string(i));
        for (int j = 0; j < 2; ++j)
            scene.CreateGameObject("leaf", &root->transform())->AddComponent<SearchOnDestroy>()->seen = &seen;
    }
    GameObject* last = scene.CreateGameObject("last");
    last->AddComponent<SearchOnDestroy>()->seen = &seen;
    // Seven behaviours listen: two leaves under each of three roots, and one on "last". Both
    // leaves of the first root see the five in the waiting trees (2 + 2 + 1), those of the second
    // see three, those of the third see one, and "last" sees none.
    scene.ClearForLoad();
    // A tree is on its way out whole from its first callback; the trees after it wait their turn.
    EXPECT_EQ(seen, (std::vector<size_t>{5, 5, 3, 3, 1, 1, 0}));
    // The seven "late" objects made by the callbacks must be gone as well, or the count would be
    // higher.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(scene.Find("kept"), kept);
    EXPECT_EQ(scene.Find("late"), nullptr);
    GameObject* fresh = scene.CreateGameObject("fresh");
    EXPECT_EQ(scene.ObjectCount(), 2u);
    // Removes the older of two objects after a clear, so the name lookup and the count must still
    // be right for the one that stays.
    scene.DestroyImmediate(kept);
    EXPECT_EQ(scene.Find("fresh"), fresh);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(SceneLifecycleTest, ObjectsWithATagAreFoundActiveAndInTheScenesOrder) {
    GameObject* first = scene.CreateGameObject("first");
    GameObject* hidden = scene.CreateGameObject("hidden");
    GameObject* other = scene.CreateGameObject("other");
    GameObject* second = scene.CreateGameObject("second");
    for (GameObject* go : {first, hidden, second})
        go->SetTag("Player");
    hidden->SetActive(false);
    other->SetTag("Respawn");
    // "hidden" carries the tag but is inactive, and "other" is active with another tag; each is
    // left out for a different reason.
    EXPECT_EQ(scene.FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{first, second}));
    scene.DestroyImmediate(first);
    EXPECT_EQ(scene.FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{second}));
}

struct Counter : Behaviour {
    int frames = 0;
    bool finished = false;
    float seconds = 0;
    // Resumes twice: at the next frame, where it counts, and once the wait is over. It writes to
    // members of this component, so it must not be resumed after the component is gone.
    Routine Count(float wait) {
        co_await NextFrame{};
        ++frames;
        co_await WaitForSeconds{wait};
        finished = true;
    }
};

TEST_F(SceneLifecycleTest, RoutinesWaitScaledTimeAndFreezeAtTimeScaleZero) {
    auto* c = scene.CreateGameObject("c")->AddComponent<Counter>();
    c->StartCoroutine(c->Count(1.0f));
    engine.RunFrame(0.1f);
    EXPECT_EQ(c->frames, 1);
    engine.GetTime().SetTimeScale(0);
    engine.RunFrames(100, 0.1f);
    EXPECT_FALSE(c->finished);
    engine.GetTime().SetTimeScale(1);
    // The wait began in the first frame and the hundred frozen frames added nothing. Nine frames
    // make 0.9 s of the 1 s wait, and two more make 1.1 s, which keeps both checks clear of float
    // rounding at the limit.
    engine.RunFrames(9, 0.1f);
    EXPECT_FALSE(c->finished);
    engine.RunFrames(2, 0.1f);
    EXPECT_TRUE(c->finished);
}

TEST_F(SceneLifecycleTest, RoutinesEndWithTheirComponent) {
    auto* c = scene.CreateGameObject("c")->AddComponent<Counter>();
    Ref<Counter> ref(c);
    c->StartCoroutine(c->Count(1.0f));
    // The routine counts as running as soon as it is started, before any frame.
    EXPECT_EQ(c->RunningRoutines(), 1);
    scene.Destroy(c);
    // Ten seconds is far beyond the routine's 1 s wait, so a routine that outlived its component
    // would be resumed here and touch freed memory.
    engine.RunFrames(100, 0.1f);  // the frame of the routine is freed with the component (ASan checks)
    EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycleTest, WaitUntilResumesWhenTheConditionHolds) {
    struct Waiter : Behaviour {
        bool flag = false, resumed = false;
        Routine Run() {
            co_await WaitUntil{[this] { return flag; }};
            resumed = true;
        }
    };
    auto* w = scene.CreateGameObject("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Run());
    engine.RunFrames(5);
    EXPECT_FALSE(w->resumed);
    // Setting the flag resumes nothing by itself; the condition is looked at again when the next
    // frame runs.
    w->flag = true;
    engine.RunFrame();
    EXPECT_TRUE(w->resumed);
}

TEST_F(SceneLifecycleTest, InvokeRunsAfterItsDelayUnlessDestroyed) {
    int calls = 0;
    auto* a = scene.CreateGameObject("a")->AddComponent<Counter>();
    auto* b = scene.CreateGameObject("b")->AddComponent<Counter>();
    a->Invoke([&] { ++calls; }, 0.1f);
    // Adds 100 where the other call adds 1, so the total tells which ran: 1 means a alone and
    // once, 101 would mean both. The ten frames make 0.2 s, twice the delay.
    b->Invoke([&] { calls += 100; }, 0.1f);
    scene.Destroy(b);
    engine.RunFrames(10, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneLifecycleTest, TemplatesBuildFreshCopiesAndCanBeInspectedWithoutPlacing) {
    struct Marker : Behaviour {
        int value = 0;
        // Tells three outcomes apart: -1 if Awake never came, 0 if it came before the builder set
        // value, 7 if it came after.
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    int builds = 0;
    Template tpl("crate", [&](Scene& s) {
        ++builds;
        GameObject* root = s.CreateGameObject("crate");
        root->AddComponent<Marker>()->value = 7;
        s.CreateGameObject("lid", &root->transform());
        return root;
    });
    // Inspect runs the builder too, but the copy it looks at stays out of the test's scene, whose
    // count remains zero.
    EXPECT_EQ(tpl.Inspect<Marker>()->value, 7);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    GameObject* a = tpl.Instantiate(scene, {1, 2, 3});
    GameObject* b = tpl.Instantiate(scene, {4, 5, 6});
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(a->GetComponent<Marker>()->seenAtAwake, 7);  // woke after the builder set its fields
    EXPECT_NE(a->transform().Find("lid"), nullptr);
    // One build for Inspect and one for each of the two Instantiate calls; a copy shared between
    // them would give a lower number.
    EXPECT_EQ(builds, 3);
}

TEST_F(SceneLifecycleTest, FindObjectOfTypeSkipsInactiveObjects) {
    GameObject* off = scene.CreateGameObject("off");
    off->AddComponent<Counter>();
    off->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Counter>(), nullptr);
    // Passing true includes inactive objects, which shows that the component was there and was
    // skipped above for being inactive.
    EXPECT_NE(scene.FindObjectOfType<Counter>(true), nullptr);
    auto* on = scene.CreateGameObject("on")->AddComponent<Counter>();
    EXPECT_EQ(scene.FindObjectOfType<Counter>(), on);
}

TEST_F(SceneLifecycleTest, SetParentKeepsTheWorldPlacement) {
    GameObject* parent = scene.CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = scene.CreateGameObject("child");
    child->transform().SetPosition({10, 0, 5});
    child->transform().SetParent(&parent->transform());
    EXPECT_NEAR(child->transform().Position().z, 5.0f, 1e-5f);
    // The child lies 5 along world z from the parent. Undoing the parent's 90 degree turn about y
    // maps +z to -x, so the local x is -5 while the world position is unchanged.
    EXPECT_NEAR(child->transform().LocalPosition().x, -5.0f, 1e-5f);
    // Moves the parent by -10 along x; the child keeps its local placement, so its world x goes
    // from 10 to 0.
    parent->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().Position().x, 0.0f, 1e-5f);
}

TEST_F(SceneLifecycleTest, SceneLoadsReportProgressReplaceAtAFrameBoundaryAndKeepPersistentObjects) {
    engine.Scenes().Register("A", [](Scene& s) { s.CreateGameObject("in A"); });
    engine.Scenes().Register("B", [](Scene& s) { s.CreateGameObject("in B"); });
    engine.Scenes().LoadScene("A");
    GameObject* keeper = scene.CreateGameObject("keeper");
    scene.DontDestroyOnLoad(keeper);
    Ref<GameObject> keep(keeper);
    auto op = engine.Scenes().LoadSceneAsync("B");
    int completions = 0;
    // When the completion is signalled the new scene must already be built and the progress must
    // be exactly 1, so a listener can use the scene straight away.
    op->Completed.Subscribe([&](AsyncOperation& o) {
        ++completions;
        EXPECT_EQ(o.Progress(), 1.0f);
        EXPECT_NE(scene.Find("in B"), nullptr);
    });
    // Below any progress value, so the first comparison passes.
    float last = -1;
    // Until the operation is done the old scene stays in place and progress never falls; the
    // switch has to happen within a single RunFrame.
    while (!op->IsDone()) {
        EXPECT_NE(scene.Find("in A"), nullptr);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
        engine.RunFrame();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.Find("in A"), nullptr);
    EXPECT_TRUE(keep);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "B");
    // An unregistered name is refused by the call itself, whereas a builder's fault comes back
    // through the operation, as the next test shows.
    EXPECT_THROW(engine.Scenes().LoadSceneAsync("NoSuchScene"), ArgumentException);
}

// A builder that throws part-way leaves no half-made world: the failure screen takes its place.
TEST_F(SceneLifecycleTest, ASceneThatFailsToBuildIsAFailedLoadShownByTheFailureScreen) {
    // Three unrelated exception types, thrown after a behaviour was added, after a bare object was
    // made and before anything was made. All of them mention levels/obby.json, which the loop
    // looks for in the error.
    const std::vector<std::function<void(Scene&)>> faults = {
        [](Scene& s) {
            s.CreateGameObject("half built")->AddComponent<Journaled>("half");
            throw DataError("levels/obby.json: boxes[2]: No block kind 'x'");
        },
        [](Scene& s) {
            s.CreateGameObject("half built");
            throw std::runtime_error("levels/obby.json: out of memory");
        },
        [](Scene&) { throw ArgumentOutOfRangeException("levels/obby.json"); },
    };
    std::vector<std::string> journal;
    // Recording goes to this local list, which hides the fixture's member of the same name, so the
    // pointer has to be cleared before the test body ends.
    g_journal = &journal;
    std::vector<std::string> shown, signalled;
    engine.Scenes().SetFailureScreen([&](Scene& s, const SceneLoadFailure& failure) {
        s.CreateGameObject("failure screen");
        shown.push_back(failure.scene + ": " + failure.error);
    });
    engine.Scenes().LoadFailed.Subscribe([&](const SceneLoadFailure& f) { signalled.push_back(f.scene); });
    engine.Scenes().Register("Good", [](Scene& s) { s.CreateGameObject("in Good"); });
    for (size_t i = 0; i < faults.size(); ++i) {
        const std::string name = "Broken" + std::to_string(i);
        engine.Scenes().Register(name, faults[i]);
        // A good load clears the previous failure and puts "in Good" into the scene, so the checks
        // below can show that a failed load removes the old scene too.
        engine.Scenes().LoadScene("Good");
        ASSERT_FALSE(engine.Scenes().LastFailure());

        // Made anew in each round, so the searches below see the log of this load alone.
        LogCapture capture;
        Log::SetEcho(false);
        auto op = engine.Scenes().LoadSceneAsync(name);
        while (!op->IsDone())
            engine.RunFrame();
        // Turned back on before the next ASSERT, whose early return would otherwise leave echo off
        // for later tests.
        Log::SetEcho(true);
        ASSERT_TRUE(engine.Scenes().LastFailure()) << name;
        EXPECT_EQ(engine.Scenes().LastFailure()->scene, name);
        EXPECT_NE(op->Error().find("levels/obby.json"), std::string::npos) << op->Error();
        EXPECT_EQ(op->Error(), engine.Scenes().LastFailure()->error);
        EXPECT_EQ(shown.back(), name + ": " + op->Error());
        EXPECT_EQ(signalled.back(), name);
        EXPECT_EQ(scene.Find("half built"), nullptr) << name;
        EXPECT_EQ(scene.Find("in Good"), nullptr) << name;
        EXPECT_NE(scene.Find("failure screen"), nullptr) << name;
        EXPECT_TRUE(capture.Contains("Scene '" + name + "' failed to load", LogLevel::Error));
        EXPECT_FALSE(capture.Contains("Scene '" + name + "' loaded"));
    }
    // The half-built behaviour never woke, so it never ran.
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "half.Awake") == journal.end());
    g_journal = nullptr;
    engine.Scenes().LoadScene("Good");
    EXPECT_FALSE(engine.Scenes().LastFailure());
    // One failure screen for each fault; the good loads in between added none.
    EXPECT_EQ(shown.size(), faults.size());
}

}  // namespace
}  // namespace vg
