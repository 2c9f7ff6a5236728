/*
 * Composes and enables roots in list order, stopping at a missing one.
 */
#include "game/frame/composition/CompositionOrder.h"

#include "engine/core/Errors.h"

namespace vg {

void CompositionOrder::Awake() {
    for (auto& ref : _order) {
        CompositeRoot* root = ref.Get();
        if (!root)
            throw NullReferenceException("CompositionOrder lists a missing root");
        // Composed first, so its first enabled frame finds the loops built.
        root->Compose();
        root->SetEnabled(true);
    }
}

}  // namespace vg
