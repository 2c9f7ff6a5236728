#include "game/items/dropped/CollectItemTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/dropped/TakenItemsList.h"

namespace vg {

void CollectItemTrigger::Collect(Collider& other) {
    TakenItemsList* taken = _takenItemsList.Get();
    GameObject& object = other.gameObject();
    auto* item = object.GetComponent<DroppedItem>();
    // Destroying is deferred to the frame's end, so an item still inside is skipped once taken.
    if (!taken || !item || object.IsDestroyed() || item->IsDestroyed())
        return;
    taken->Add(item->Id());
    scene().Destroy(&object);
}

}  // namespace vg
