/*
 * Checks how a Hand swaps the model of the held item and where that model hangs in the scene. The
 * fixture builds an engine, a camera rig and two anchors, one for each view, and wires a hand to
 * them. The tests give the hand items and read the result back from the scene. The hand answers
 * with the new item and model as soon as it is changed, whereas the removal of an old model and
 * the move between anchors are looked at only after a frame has run.
 */
#include "game/items/Hand.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/control/camera/CameraMovement.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// A null template makes an item that shows no model in the hand; an empty string answers for the
// fields these tests do not need.
struct HeldItem : IItem {
    HeldItem(std::string id, TemplatePtr hand) : _id(std::move(id)), _hand(std::move(hand)) {}
    const std::string& Id() const override { return _id; }
    const std::string& TranslationId() const override { return _id; }
    int MaxStack() const override { return 1; }
    const std::string& Icon() const override { return _none; }
    const TemplatePtr& HandTemplate() const override { return _hand; }
    const std::string& Mesh() const override { return _none; }
    const std::string& Material() const override { return _none; }
    bool CanDrop() const override { return true; }
    std::string _id, _none;
    TemplatePtr _hand;
};

TemplatePtr Model(const char* name) {
    // The lambda captures the pointer, not the text, so the name must outlive the template; the
    // string literals passed here do.
    return std::make_shared<const Template>(name, [name](Scene& s) { return s.CreateGameObject(name); });
}

class HandTest : public ::testing::Test {
protected:
    HandTest() {
        Scene& scene = engine.GetScene();
        GameObject* target = scene.CreateGameObject("Player");
        GameObject* cameraObject = scene.CreateGameObject("Camera");
        camera = scene.CreateGameObject("Pivot")->AddComponent<CameraMovement>();
        camera->Setup(*cameraObject->AddComponent<Camera>(), target->transform());
        camera->Initialize(std::make_shared<CameraDefinitionState>(CameraDefinitionState::FirstPerson()),
                           std::make_shared<CameraDefinitionState>(CameraDefinitionState::ThirdPerson()),
                           nullptr);
        // The two anchors stand at different points, so the position of the root alone tells which
        // one is in use.
        first = scene.CreateGameObject("FirstAnchor");
        first->transform().SetPosition(Vector3(1, 2, 3));
        third = scene.CreateGameObject("ThirdAnchor");
        third->transform().SetPosition(Vector3(-4, 0, 1));
        root = scene.CreateGameObject("HandRoot");
        hand = scene.CreateGameObject("Hand")->AddComponent<Hand>();
        hand->Setup(camera, root->transform(), &first->transform(), &third->transform());
    }

    // The session is built on the engine and the store, so both are declared before it and
    // destroyed after it.
    SettingsStoreMemory store;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    CameraMovement* camera = nullptr;
    GameObject *first = nullptr, *third = nullptr, *root = nullptr;
    Hand* hand = nullptr;
};

TEST_F(HandTest, StartsEmptyAndKeepsTheModelForTheSameIdAndDropsItForAnItemWithoutOne) {
    EXPECT_EQ(hand->CurrentItem().Id(), "");
    HeldItem sword("sword", Model("SwordModel"));
    HeldItem sameId("sword", Model("OtherModel"));
    HeldItem iron("iron", nullptr);

    hand->ChangeItem(sword);
    GameObject* model = hand->ItemInstance();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "SwordModel");
    EXPECT_EQ(model->transform().Parent(), &root->transform());
    // Same id, other template: the hand goes by the id, so it keeps both the first model and the
    // first item object, and the second factory is not run.
    hand->ChangeItem(sameId);
    EXPECT_EQ(hand->ItemInstance(), model);
    EXPECT_EQ(&hand->CurrentItem(), &sword);
    EXPECT_EQ(engine.GetScene().Find("OtherModel"), nullptr);

    // Taken while the model is still alive; after the frame the raw pointer would dangle, while
    // the Ref reads as null.
    Ref<GameObject> oldModel(model);
    hand->ChangeItem(iron);
    EXPECT_EQ(hand->ItemInstance(), nullptr);
    EXPECT_EQ(hand->CurrentItem().Id(), "iron");
    // The dropped model leaves the scene at the end of the frame.
    engine.RunFrame();
    EXPECT_EQ(oldModel.Get(), nullptr);
    EXPECT_EQ(engine.GetScene().Find("SwordModel"), nullptr);
}

TEST_F(HandTest, TheModelFollowsTheAnchorOfTheCurrentView) {
    HeldItem sword("sword", Model("SwordModel"));
    hand->ChangeItem(sword);
    // The root is hung under an anchor during the frame. No distance has been changed yet, so this
    // also shows that the rig starts in third person.
    engine.RunFrame();
    EXPECT_EQ(root->transform().Parent(), &third->transform());
    EXPECT_NEAR((root->transform().Position() - Vector3(-4, 0, 1)).Magnitude(), 0, 1e-4f);

    // Brings the camera close enough to switch to first person; the assert makes sure of that
    // before the anchor is blamed.
    camera->ChangeDistance(-7);
    ASSERT_TRUE(camera->FirstPersonPerspective());
    engine.RunFrame();
    EXPECT_EQ(root->transform().Parent(), &first->transform());
    EXPECT_NEAR((root->transform().Position() - Vector3(1, 2, 3)).Magnitude(), 0, 1e-4f);
}

}  // namespace
}  // namespace vg
