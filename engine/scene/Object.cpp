#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace vg::detail {

namespace {

// Lives are handed out from pages of many and come back to a free list; scene objects are made and
// handled on the main thread only.
struct LifePool {
    static constexpr size_t PageSize = 4096;
    union Slot {
        Life life;
        Slot* next;
        Slot() : next(nullptr) {}
    };
    std::vector<std::unique_ptr<Slot[]>> pages;
    Slot* free = nullptr;

    Life* Take() {
        if (!free) {
            pages.push_back(std::make_unique<Slot[]>(PageSize));
            Slot* page = pages.back().get();
            for (size_t i = PageSize; i-- > 0;) {
                page[i].next = free;
                free = &page[i];
            }
        }
        Slot* slot = free;
        free = slot->next;
        return new (&slot->life) Life{};
    }
    void Give(Life* life) {
        auto* slot = reinterpret_cast<Slot*>(life);
        slot->next = free;
        free = slot;
    }
};

LifePool& Pool() {
    static LifePool* pool = new LifePool();  // never freed: handles may outlive static teardown
    return *pool;
}

}  // namespace

Life* NewLife() {
    return Pool().Take();
}

void FreeLife(Life* life) {
    Pool().Give(life);
}

}  // namespace vg::detail
