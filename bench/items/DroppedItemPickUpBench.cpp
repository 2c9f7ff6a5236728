// Walking onto a pile of dropped items: every item in the player's pick-up volume is taken and
// destroyed in the same frame. The frame should cost time linear in the items collected.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/dropped/CollectItemTrigger.h"
#include "game/items/dropped/TakenItemsList.h"
#include "scenes/parts/PlayerInventory.h"

namespace vg {
namespace {

void BM_PickUpDroppedItems(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const TemplatePtr itemTemplate = scenes::MakeDroppedItemTemplate();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        Scene& scene = engine->GetScene();
        scenes::ConfigureItemLayers(engine->Physics());
        GameObject* floor = scene.CreateGameObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});

        GameObject* player = scene.CreateGameObject("Player");
        player->SetLayer(GameLayers::Characters);
        player->transform().SetPosition({0, 1, 0});
        player->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* taken = player->AddComponent<TakenItemsList>();
        GameObject* volume = scene.CreateGameObject("PickUpVolume", &player->transform());
        volume->SetLayer(GameLayers::ItemCollector);
        auto* trigger = volume->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({1.4f, 2.0f, 1.4f});
        volume->AddComponent<CollectItemTrigger>()->Setup(*taken);

        // The pile lies where the player steps: inside the volume, on the pick-up layer already.
        Transform* dropRoot = &scene.CreateGameObject("DropRoot")->transform();
        Random random(7);
        for (int i = 0; i < count; ++i) {
            Vector3 at{random.Range(-0.5f, 0.5f), 0.15f, random.Range(-0.5f, 0.5f)};
            GameObject* item = itemTemplate->Instantiate(scene, at, Quaternion::Identity(), dropRoot);
            item->SetLayer(GameLayers::PickUp);
        }
        engine->RunFrame(0.0f);  // starts, no fixed step yet
        state.ResumeTiming();
        engine->RunFrame(0.02f);  // one fixed step: every item entered, taken and destroyed
        state.PauseTiming();
        if (scene.ObjectCount() > 4)
            state.SkipWithError("items were left in the world");
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = count;
}
BENCHMARK(BM_PickUpDroppedItems)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg
