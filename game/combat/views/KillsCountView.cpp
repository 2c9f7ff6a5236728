/*
 * Keeps a running total and writes it to the label; the total grows even without a label.
 */
#include "game/combat/views/KillsCountView.h"

#include <string>

#include "engine/ui/Text.h"

namespace vg {

void KillsCountView::Setup(Text& count) {
    _count = Ref<Text>(&count);
}

void KillsCountView::Add(int countKills) {
    _kills += countKills;
    if (Text* count = _count.Get())
        count->SetText(std::to_string(_kills));
}

}  // namespace vg
