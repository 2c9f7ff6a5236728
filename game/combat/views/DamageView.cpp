/*
 * Formats the damage it is given into one log line.
 */
#include "game/combat/views/DamageView.h"

#include "engine/core/Log.h"

namespace vg {

void DamageView::Render(int damage) {
    Log::Info("Took {0} damage", damage);
}

}  // namespace vg
