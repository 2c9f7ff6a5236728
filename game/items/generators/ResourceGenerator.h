// Produces one kind of item at a fixed interval as ordinary dropped items, pushed down out of its
// factory; waits while its cap of uncollected items lies around. An optional label counts down.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class IItem;
class DroppedItem;
class DroppedItemFactory;
class Text;

class ResourceGenerator final : public Behaviour {
public:
    static constexpr int DefaultCapacity = 32;

    struct Parts {
        const IItem* spawnItem = nullptr;
        DroppedItemFactory* droppedItemFactory = nullptr;
        float delayBetweenSpawn = 1;
        int capacity = DefaultCapacity;
        Text* delayText = nullptr;
    };
    // Scene data; a non-finite or negative delay, a capacity below 1 or a missing item or factory
    // is refused with ArgumentOutOfRangeException or NullReferenceException.
    void Setup(Parts parts);

    // Its items still lying in the world.
    int ItemsInWorld() const;
    bool CountingDown() const { return _countingDown; }

    void Update() override;

    // The countdown as the label shows it: rounded to whole seconds, at least two digits.
    static std::string FormatDelay(float seconds);

private:
    void Spawn();

    std::vector<Ref<DroppedItem>> _droppedItems;
    float _delayBetweenSpawn = 1;
    int _capacity = DefaultCapacity;
    const IItem* _spawnItem = nullptr;
    Ref<DroppedItemFactory> _droppedItemFactory;
    Ref<Text> _delayText;
    bool _countingDown = false;
    float _elapsed = 0;
};

}  // namespace vg
