/*
 * Runs a countdown in Update and, when it ends, has the factory create an item, which is then
 * tracked by reference. The tracked items decide whether the next countdown may start. Until Setup
 * has supplied an item, Update does nothing.
 */
#include "game/items/generators/ResourceGenerator.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/items/IItem.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/dropped/DroppedItemFactory.h"

namespace vg {

// All checks come before the first assignment, so a refused call leaves the earlier settings
// intact. A delay of 0 is accepted and spawns on every update below the cap.
void ResourceGenerator::Setup(Parts parts) {
    if (!parts.spawnItem || !parts.droppedItemFactory)
        throw NullReferenceException("ResourceGenerator needs its item and dropped item factory");
    if (!std::isfinite(parts.delayBetweenSpawn) || parts.delayBetweenSpawn < 0)
        throw ArgumentOutOfRangeException("delayBetweenSpawn");
    if (parts.capacity < 1)
        throw ArgumentOutOfRangeException("capacity");
    _spawnItem = parts.spawnItem;
    _droppedItemFactory = Ref<DroppedItemFactory>(parts.droppedItemFactory);
    _delayBetweenSpawn = parts.delayBetweenSpawn;
    _capacity = parts.capacity;
    _delayText = Ref<Text>(parts.delayText);
}

int ResourceGenerator::ItemsInWorld() const {
    int count = 0;
    for (const auto& item : _droppedItems)
        if (DroppedItem* d = item.Get(); d && !d->IsDestroyed())
            ++count;
    return count;
}

// For example, 2.6 gives "03" and 12.4 gives "12".
std::string ResourceGenerator::FormatDelay(float seconds) {
    long rounded = std::lround(seconds);
    // "-00" would read oddly on the way to zero.
    if (rounded == 0)
        return "00";
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", rounded);
    return text;
}

void ResourceGenerator::Update() {
    if (!_spawnItem)
        return;
    if (!_countingDown) {
        // The cap is tested only before a countdown starts; one already running goes on to its
        // spawn.
        if (ItemsInWorld() >= _capacity)
            return;
        std::erase_if(_droppedItems, [](const Ref<DroppedItem>& item) {
            DroppedItem* d = item.Get();
            return !d || d->IsDestroyed();
        });
        _countingDown = true;
        _elapsed = 0;
    }
    _elapsed += scene().Context().time->DeltaTime();
    if (Text* label = _delayText.Get())
        label->SetText(FormatDelay(_delayBetweenSpawn - _elapsed));
    // With a delay of 1 and frames of 0.4 s, the third frame reaches 1.2 and spawns; the extra 0.2
    // is not carried over.
    if (_elapsed >= _delayBetweenSpawn) {
        _countingDown = false;
        Spawn();
    }
}

void ResourceGenerator::Spawn() {
    DroppedItemFactory* factory = _droppedItemFactory.Get();
    if (!factory)
        return;
    DroppedItem* item =
        factory->Create(_spawnItem->Id(), _spawnItem->Mesh(), _spawnItem->Material(), Vector3(0, -1, 0));
    _droppedItems.emplace_back(item);
}

}  // namespace vg
