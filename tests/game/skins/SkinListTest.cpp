/*
 * Builds a character with three skins and two body parts and checks how a skin list previews,
 * chooses, stores and restores a skin. The skin shown, the skin chosen and the stored id are
 * separate: Next and Previous move only the first, ChoseCurrentSkin makes the shown one chosen and
 * stores it, and EnableChosenSkin goes back to the chosen one. Most tests call Make and then run a
 * frame, because the stored id takes effect at start. The last test lets a fake camera decide when
 * the third-person parts are hidden.
 */
#include "game/skins/SkinList.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/control/camera/ICameraMovement.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/skins/PersonViewControl.h"
#include "scenes/GameSession.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// Shared by Make and by the checks that read the store directly, so both look at the same entry.
constexpr const char* Key = "HatSkinSaveKey";

// A list of three skins a, b, c (one renderer object each) on a character with two
// third-person parts at scales 1 and 0.5.
class SkinListTest : public ::testing::Test {
protected:
    // Adds to the renderers already listed, so a test that calls it again clears the scene and the
    // list first. The scene holds the objects; the fixture keeps plain pointers to them.
    SkinList& Make(int currentSkinIndex = 0, std::string key = Key) {
        Scene& scene = engine.GetScene();
        GameObject* character = scene.CreateGameObject("Character");
        SkinList::Settings settings;
        settings.saveKey = std::move(key);
        for (const char* id : {"a", "b", "c"}) {
            GameObject* renderer = scene.CreateGameObject(id, &character->transform());
            renderers.push_back(renderer);
            settings.skins.emplace_back(id, std::vector<Ref<GameObject>>{Ref<GameObject>(renderer)});
        }
        head = scene.CreateGameObject("Head", &character->transform());
        hat = scene.CreateGameObject("Hat", &character->transform());
        // A scale other than one, so that putting parts back to a fixed full size would be
        // noticed.
        hat->transform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        settings.partsThirdPerson = {Ref<GameObject>(head), Ref<GameObject>(hat)};
        settings.currentSkinIndex = currentSkinIndex;
        list = character->AddComponent<SkinList>();
        list->Setup(std::move(settings));
        return *list;
    }
    // Which skins' renderers are active, as "a", "b", "c" letters.
    std::string Shown() const {
        // Joins all active names, so two skins shown at once would read "ab" and none would read
        // as empty; a check against one letter covers both.
        std::string shown;
        for (GameObject* r : renderers)
            if (r->ActiveSelf())
                shown += r->Name();
        return shown;
    }

    SettingsStoreMemory store;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    SkinList* list = nullptr;
    std::vector<GameObject*> renderers;
    GameObject* head = nullptr;
    GameObject* hat = nullptr;
};

TEST_F(SkinListTest, NextAndPreviousWrapAroundTheList) {
    Make();
    engine.RunFrame();
    struct Step {
        bool next;
        const char* shown;
    };
    // Previous on the first shows the last; Next on the last the first.
    for (Step s : {Step{false, "c"}, Step{true, "a"}, Step{true, "b"}, Step{true, "c"}, Step{true, "a"}}) {
        s.next ? list->Next() : list->Previous();
        EXPECT_EQ(Shown(), s.shown);
        // Nothing is chosen during these steps, so the chosen skin stays "a" and the answer is
        // true only when the preview has come round to it.
        EXPECT_EQ(list->CurrentSkinChosen(), std::string(s.shown) == "a") << s.shown;
    }
}

TEST_F(SkinListTest, StartShowsTheStoredSkinOrTheSceneSetOneWhenNoSkinHasTheStoredId) {
    struct Case {
        const char* stored;  // nullptr: no key
        int sceneIndex;
        const char* shown;
    };
    // Where the stored id exists, the scene's index points to another skin, so the result tells
    // which one won: "b" stored with index 2 shows "b".
    for (Case c : {Case{nullptr, 1, "b"}, Case{"c", 0, "c"}, Case{"b", 2, "b"}, Case{"no-such-skin", 1, "b"},
                   Case{"", 2, "c"}}) {
        engine.GetScene().Clear();
        // These pointers belong to the objects just cleared with the scene and must not be read
        // again.
        renderers.clear();
        SaveFacade::DeleteAll();
        if (c.stored)
            SaveFacade::SetString(Key, c.stored);
        Make(c.sceneIndex);
        engine.RunFrame();
        // A std::string must not be built from a null pointer, so the case without a key gets a
        // label of its own.
        const std::string label = c.stored ? c.stored : "(none)";
        EXPECT_EQ(Shown(), c.shown) << label;
        EXPECT_TRUE(list->CurrentSkinChosen()) << label;
        // A stored value is never rewritten by starting.
        EXPECT_EQ(SaveFacade::GetString(Key, "(none)"), c.stored ? c.stored : "(none)") << label;
    }
}

TEST_F(SkinListTest, ChoosingStoresThePreviewAndTakingOffAPreviewShowsTheChosenSkin) {
    Make();
    engine.RunFrame();
    list->Next();
    list->Next();
    list->EnableChosenSkin();
    EXPECT_EQ(Shown(), "a");
    // Two previews have been shown by now, and neither may have written to the store.
    EXPECT_FALSE(SaveFacade::HasKey(Key));

    // Wraps from "a" back to "c", which is then chosen and stored.
    list->Previous();
    list->ChoseCurrentSkin();
    EXPECT_TRUE(list->CurrentSkinChosen());
    EXPECT_EQ(SaveFacade::GetString(Key), "c");
    list->Next();
    list->EnableChosenSkin();
    EXPECT_EQ(Shown(), "c");
}

TEST_F(SkinListTest, ThirdPersonPartsGoToZeroAndBackToTheirOwnScales) {
    Make();
    engine.RunFrame();
    // The second round would catch a list that took the zero scales of the first for the parts'
    // own.
    for (int round = 0; round < 2; ++round) {
        list->DisablePartsThirdPerson();
        EXPECT_EQ(head->transform().LocalScale(), Vector3::Zero());
        EXPECT_EQ(hat->transform().LocalScale(), Vector3::Zero());
        list->EnablePartsThirdPerson();
        EXPECT_EQ(head->transform().LocalScale(), Vector3::One());
        EXPECT_EQ(hat->transform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    }
}

TEST_F(SkinListTest, AListWithoutAKeyDrawsARandomSkinBeforeOrAfterStartAndStoresNothing) {
    // An entry that the lists without a key must leave alone; it is read again at the end.
    SaveFacade::SetString(Key, "a");
    std::vector<int> drawn;
    // With even draws, the chance that one of the three skins never comes up in 24 rounds is below
    // 3 * (2/3)^24, about 1 in 5600.
    for (int i = 0; i < 24; ++i) {
        engine.GetScene().Clear();
        renderers.clear();
        Make(0, "");
        // Even rounds draw after the start, odd rounds before it; in the odd ones the frame that
        // follows must not undo the draw.
        if (i % 2 == 0)
            engine.RunFrame();
        list->ChooseRandomSkin();
        engine.RunFrame();
        EXPECT_TRUE(list->CurrentSkinChosen());
        EXPECT_EQ(Shown(), list->Skins()[static_cast<size_t>(list->ChosenSkinIndex())].Id());
        drawn.push_back(list->ChosenSkinIndex());
    }
    for (int index : {0, 1, 2})
        EXPECT_NE(std::count(drawn.begin(), drawn.end(), index), 0) << index;
    EXPECT_EQ(SaveFacade::GetString(Key), "a");
}

TEST_F(SkinListTest, ASetupWithoutSkinsOrWithAnIndexOutsideThemIsRefused) {
    GameObject* character = engine.GetScene().CreateGameObject("Character");
    auto* empty = character->AddComponent<SkinList>();
    EXPECT_THROW(empty->Setup({}), ArgumentOutOfRangeException);
    SkinList::Settings outside;
    outside.skins.emplace_back("a", std::vector<Ref<GameObject>>{});
    // With one skin the only valid index is 0, so 1 is the first one outside.
    outside.currentSkinIndex = 1;
    EXPECT_THROW(empty->Setup(std::move(outside)), ArgumentOutOfRangeException);
}

// Answers the question of perspective from a flag the test flips. CameraMain gives null, so
// whatever is tested with it must do without a real camera.
class FakeCamera : public ICameraMovement {
public:
    bool firstPerson = false;
    Camera* CameraMain() const override { return nullptr; }
    bool FirstPersonPerspective() const override { return firstPerson; }
    void ChangeRotation(float, float) override {}
    void ChangeDistance(float) override {}
    void ChangeHorizontalOffset(float) override {}
    void ChangeFieldOfView(int) override {}
    void ResetOffset() override {}
};

TEST_F(SkinListTest, ThePersonViewHidesThePartsEveryFrameOfFirstPerson) {
    Make();
    engine.RunFrame();
    FakeCamera camera;
    PersonViewControl control(camera, {Ref<SkinList>(list)});
    camera.firstPerson = true;
    control.Update(0);
    EXPECT_EQ(hat->transform().LocalScale(), Vector3::Zero());
    // Repeated, not only on change: something that grew the part back is undone next frame.
    hat->transform().SetLocalScale(Vector3::One());
    control.Update(0);
    EXPECT_EQ(hat->transform().LocalScale(), Vector3::Zero());
    camera.firstPerson = false;
    control.Update(0);
    // The hat was set to full size in between, yet comes back at 0.5: the scale restored is its
    // own from the setup, not the one it had when last hidden.
    EXPECT_EQ(hat->transform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(head->transform().LocalScale(), Vector3::One());

    // Without lists the control has nothing to hide, so first person leaves the head at full size.
    PersonViewControl none(camera, {});
    camera.firstPerson = true;
    none.Update(0);
    EXPECT_EQ(head->transform().LocalScale(), Vector3::One());
}

}  // namespace
}  // namespace vg
