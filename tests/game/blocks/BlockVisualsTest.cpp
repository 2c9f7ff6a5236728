/*
 * Checks four small pieces behind how blocks look: the health bar shown on a hit, the placement
 * outline, the hand swing and the rule that keeps listed blocks from being drawn. The first three
 * run as real objects in an engine scene or block world, so the tests read the outcome back from
 * transforms, active flags, fill amounts and layer weights. Time moves by hand, through
 * Update(seconds) for the bar and through whole engine frames for the swing. The draw rule is a
 * plain lookup by item id.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/blocks/BlockAnimator.h"
#include "game/blocks/BlockHealthView.h"
#include "game/blocks/GridBlockDrawRule.h"
#include "game/blocks/OutlineBlockView.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

struct FillImageFake final : IFillImage {
    // Lies outside the 0 to 1 of a fill fraction, so an amount that was never set cannot pass for
    // a real one.
    float amount = -1;
    float FillAmount() const override { return amount; }
    void SetFillAmount(float a) override { amount = a; }
};

class BlockHealthViewTest : public ::testing::Test {
protected:
    BlockHealthViewTest() {
        root = engine.GetScene().CreateGameObject("HealthBar");
        effect = std::make_shared<const Template>("crumbs", [](Scene& scene) {
            GameObject* go = scene.CreateGameObject("Crumbs");
            // The hit test expects this turn to survive when the view moves the effect to the
            // struck cell.
            go->transform().SetEulerAngles({-90, 0, 0});
            go->AddComponent<ParticleSystem>();
            return go;
        });
    }
    Engine engine;
    GameObject* root;
    FillImageFake image;
    TemplatePtr effect;
};

TEST_F(BlockHealthViewTest, AHitFillsTheBarAboveTheCellAndPlaysAnEffectAtItsCentre) {
    BlockHealthView view(root, &image, effect);
    // Hides the bar first, so that finding it active later proves Render switched it on.
    view.Disable();
    // 3 of 10 health fills 0.3. For cell (4, -2, 7) of size 1 the bar sits at the middle of the
    // top face, y = -2 + 1, and the effect at the centre, y = -2 + 0.5.
    view.Render(10, 3, {4, -2, 7}, {1, 1, 1});
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(image.amount, 0.3f);
    EXPECT_EQ(root->transform().Position(), Vector3(4.5f, -1.0f, 7.5f));
    auto effects = engine.GetScene().FindObjectsOfType<ParticleSystem>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->IsPlaying());
    EXPECT_EQ(effects[0]->transform().Position(), Vector3(4.5f, -1.5f, 7.5f));
    EXPECT_LT(Quaternion::Angle(effects[0]->transform().Rotation(), Quaternion::Euler(-90, 0, 0)), 0.01f);
}

TEST_F(BlockHealthViewTest, TheBarHidesASecondAfterTheLastHit) {
    BlockHealthView view(root, &image, nullptr);
    view.Render(10, 9, {0, 0, 0}, {1, 1, 1});
    view.Update(0.6f);
    view.Render(10, 8, {0, 0, 0}, {1, 1, 1});  // restarts the second
    // 1.2 s have passed since the first hit but 0.6 s since the second, so the bar stays. Another
    // 0.39 s makes 0.99 s, and the last 0.01 s completes the second.
    view.Update(0.6f);
    EXPECT_TRUE(root->ActiveSelf());
    view.Update(0.39f);
    EXPECT_TRUE(root->ActiveSelf());
    view.Update(0.01f);
    EXPECT_FALSE(root->ActiveSelf());
    // Hidden, the clock does not run: the next hit gets its full second.
    view.Update(5.0f);
    view.Render(10, 7, {0, 0, 0}, {1, 1, 1});
    view.Update(0.99f);
    EXPECT_TRUE(root->ActiveSelf());
}

class OutlineBlockViewTest : public ::testing::Test {
protected:
    OutlineBlockViewTest() {
        GameObject* box = world.Scene().CreateGameObject("Outline");
        outline = box->AddComponent<OutlineBlockView>();
        outline->Init(world.grid.get());
    }
    test::BlockWorld world;
    OutlineBlockView* outline;
};

TEST_F(OutlineBlockViewTest, StartsHiddenAndShowsAtTheFlooredCellWithTheBlocksScale) {
    GameObject& box = outline->Box();
    EXPECT_FALSE(box.ActiveSelf());
    // -0.3 floors to -1, where cutting off the fraction would give 0.
    EXPECT_TRUE(outline->TryRender({5.7f, 0.2f, -0.3f}, {-2, 1, 1}));
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(box.transform().Position(), Vector3(5, 0, -1));
    EXPECT_EQ(box.transform().LocalScale(), Vector3(-2, 1, 1));

    // With a size of -2 from x = 5 the outline covers x = 3 and 4. The stone takes a covered cell,
    // not the start cell, and that is enough to refuse and hide the box.
    ASSERT_TRUE(world.Place("stone", Vector3Int{4, 0, -1}));
    EXPECT_FALSE(outline->TryRender({5.7f, 0.2f, -0.3f}, {-2, 1, 1}));
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(OutlineBlockViewTest, NearRenderingAlsoNeedsANeighbour) {
    // The point floors to cell (0, 1, 0). It is free, but has nothing beside it until the stone is
    // put directly below.
    EXPECT_FALSE(outline->TryRenderNear({0.5f, 1.5f, 0.5f}, {1, 1, 1}));
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    EXPECT_TRUE(outline->TryRenderNear({0.5f, 1.5f, 0.5f}, {1, 1, 1}));
    // Cell (1, 1, 0) meets the stone along an edge only, which does not count. The refusal also
    // hides the box the previous call had shown.
    EXPECT_FALSE(outline->TryRenderNear({1.5f, 1.5f, 0.5f}, {1, 1, 1}));
    EXPECT_FALSE(outline->Box().ActiveSelf());

    outline->DisableOnUI();
    EXPECT_TRUE(outline->DisabledOnUI());
    EXPECT_TRUE(outline->TryRenderNear({0.5f, 1.5f, 0.5f}, {1, 1, 1}));  // the flag is the router's to read
    outline->EnableOnUI();
    EXPECT_FALSE(outline->DisabledOnUI());
}

class BlockAnimatorTest : public ::testing::Test {
protected:
    BlockAnimatorTest() {
        GameObject* body = engine.GetScene().CreateGameObject("Body");
        animator = body->AddComponent<Animator>();
        animator->AddLayer("Base", "Idle");
        // This is layer 1, the one the tests watch. It rests at weight 0, so a weight of 1 can
        // only come from a swing.
        animator->AddLayer("Hands", "Empty", 0.0f);
        hands = body->AddComponent<Animator>();
        // The last two settings are the fade time and the hit time, 0.125 s and 0.25 s: two and
        // four frames of 0.0625 s.
        swing =
            body->AddComponent<BlockAnimator>(BlockAnimator::Settings{animator, hands, body, 0.125f, 0.25f});
    }
    // Sixteenths of a second add up exactly.
    void Frames(int n) { engine.RunFrames(n, 0.0625f); }

    Engine engine;
    Animator* animator;
    Animator* hands;
    BlockAnimator* swing;
};

TEST_F(BlockAnimatorTest, TheSwingHitsThenFadesTheHandsLayerOut) {
    swing->Place();
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator->CurrentState(1), "Empty");
    EXPECT_TRUE(animator->IsTriggerSet("Hit"));
    EXPECT_TRUE(hands->IsTriggerSet("Hit"));
    EXPECT_EQ(hands->CurrentState(0), "Idle");
    Frames(3);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    Frames(1);  // the hit is over after 0.25 s; the fade takes 0.125 s
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(swing->Swinging());
    // One frame is half the fade, 0.0625 / 0.125, so the weight drops to 0.5 and the next frame
    // ends it at 0.
    Frames(1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    Frames(1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FALSE(swing->Swinging());
}

TEST_F(BlockAnimatorTest, ANewPlaceRestartsTheSwingAndAnInactiveRootPlaysNothing) {
    swing->Place();
    // Four frames of hit and one of fade: the second Place arrives in the middle of the fade and
    // must cancel it.
    Frames(5);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    swing->Place();
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    Frames(4);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    Frames(2);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);

    GameObject* hidden = engine.GetScene().CreateGameObject("Hidden");
    hidden->SetActive(false);
    // Shares the animator, whose layer weight is back at 0, so any weight raised through the
    // inactive root would show below.
    auto* idle = animator->gameObject().AddComponent<BlockAnimator>(
        BlockAnimator::Settings{animator, nullptr, hidden, 0.125f, 0.25f});
    idle->Place();
    EXPECT_FALSE(idle->Swinging());
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

TEST(GridBlockDrawRuleTest, ListedBlocksAreNotDrawn) {
    test::TestItems items;
    // The list may hold a null, which matches nothing. Ids compare by exact case, so "Bed" is
    // still drawn, and a rule built without a list leaves "bed" drawn too.
    GridBlockDrawRule rule({&items.Block("bed"), nullptr});
    EXPECT_FALSE(rule.Need("bed"));
    EXPECT_TRUE(rule.Need("Bed"));
    EXPECT_TRUE(rule.Need("stone"));
    EXPECT_TRUE(GridBlockDrawRule().Need("bed"));
}

}  // namespace
}  // namespace vg
