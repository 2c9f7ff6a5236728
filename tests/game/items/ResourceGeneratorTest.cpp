// A generator's rhythm: one item per interval until its cap lies uncollected, the countdown from
// the full interval once one is taken, and the countdown label.
#include "game/items/generators/ResourceGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/blocks/BlockTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "scenes/parts/PlayerInventory.h"

namespace vg {
namespace {

// Runs a ResourceGenerator in a real Engine with real dropped items, and judges it by counting the
// DroppedItem objects in the scene and reading the label it was given. The constructor wires iron,
// a factory, an interval and a cap into the generator; SpawnTimes then steps frames and turns
// growth in the item count into times. Members are declared in dependency order: the templates
// feed the catalogue, and the engine is destroyed before the catalogue whose item its generator
// points to.
class ResourceGeneratorTest : public ::testing::Test {
protected:
    ResourceGeneratorTest() {
        catalogue->itemsList.Initialize();
        const IItem* iron = nullptr;
        catalogue->itemsList.TryGetItemById("iron", iron);
        Scene& scene = engine.GetScene();
        factory = scene.CreateGameObject("Factory")->AddComponent<DroppedItemFactory>();
        factory->Setup(scenes::MakeDroppedItemTemplate());
        label = ui::CreateText("Delay", ui::CreateCanvas(scene, "Canvas")->gameObject(), "");
        generator = scene.CreateGameObject("Generator")->AddComponent<ResourceGenerator>();
        // An interval of 5 seconds and a cap of 2 items, which the expected times 5, 10 and 25 are
        // worked out from.
        generator->Setup({iron, factory, 5, 2, label});
    }
    std::vector<DroppedItem*> Items() { return engine.GetScene().FindObjectsOfType<DroppedItem>(); }
    // Seconds of game time at which the number of items lying around grew, over a run.
    std::vector<float> SpawnTimes(float from, float seconds) {
        std::vector<float> times;
        size_t count = Items().size();
        // Frames are counted as 60ths of a second, so 20 seconds are 1200 frames and frame 300 is
        // reported as second 5.
        for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
            engine.RunFrame();
            if (Items().size() > count)
                times.push_back(from + static_cast<float>(frame) / 60);
            // Reread after each frame, shrinking included, so an item that disappears lowers the
            // baseline and its replacement is still seen as growth.
            count = Items().size();
        }
        return times;
    }

    std::unique_ptr<ItemTemplates> templates = [] {
        auto made = ItemTemplates::Default();
        RegisterBlockTemplates(*made);
        return made;
    }();
    std::unique_ptr<ItemCatalogue> catalogue =
        ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
    Engine engine;
    DroppedItemFactory* factory = nullptr;
    Text* label = nullptr;
    ResourceGenerator* generator = nullptr;
};

TEST_F(ResourceGeneratorTest, ProducesEachIntervalUntilItsCapAndCountsAFullIntervalAfterACollection) {
    std::vector<float> times = SpawnTimes(0, 20);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 5, 0.05f);
    EXPECT_NEAR(times[1], 10, 0.05f);
    EXPECT_EQ(Items()[0]->Id(), "iron");
    EXPECT_EQ(label->GetText(), "00") << "the label keeps its last value at the cap";

    engine.GetScene().Destroy(&Items()[0]->gameObject());
    // The cap was reached at 10 and nothing was produced up to 20, so a full interval from the
    // collection gives 25. Had the countdown kept running at the cap, the item would come earlier.
    times = SpawnTimes(20, 10);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 25, 0.05f);
    EXPECT_EQ(generator->ItemsInWorld(), 2);
}

TEST_F(ResourceGeneratorTest, TheCountdownReadsWholeSecondsWithTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Rounds to the nearest second, so 2.49 reads 02 but 2.984 reads 03, and a slightly negative
    // rest reads 00 without a sign.
    for (Case c : {Case{2.984f, "03"}, Case{2.49f, "02"}, Case{1.51f, "02"}, Case{0.2f, "00"},
                   Case{-0.01f, "00"}, Case{12.4f, "12"}})
        EXPECT_EQ(ResourceGenerator::FormatDelay(c.seconds), c.text) << c.seconds;
    engine.RunFrame();
    EXPECT_EQ(label->GetText(), "05");
}

TEST_F(ResourceGeneratorTest, BadSceneDataIsRefused) {
    auto* other = engine.GetScene().CreateGameObject("Other")->AddComponent<ResourceGenerator>();
    const IItem* iron = nullptr;
    catalogue->itemsList.TryGetItemById("iron", iron);
    EXPECT_THROW(other->Setup({iron, factory, -1, 2, nullptr}), ArgumentOutOfRangeException);
    // NaN fails every ordered comparison, so a plain test for a negative interval would let it
    // through.
    EXPECT_THROW(other->Setup({iron, factory, std::nanf(""), 2, nullptr}), ArgumentOutOfRangeException);
    EXPECT_THROW(other->Setup({iron, factory, 5, 0, nullptr}), ArgumentOutOfRangeException);
    EXPECT_THROW(other->Setup({nullptr, factory, 5, 2, nullptr}), NullReferenceException);
}

}  // namespace
}  // namespace vg
