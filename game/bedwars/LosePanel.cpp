/*
 * Shows the respawn countdown on a panel that is switched on and off as a whole object. Hide
 * deactivates the object this component sits on, so Show has to be called from outside.
 */
#include "game/bedwars/LosePanel.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vg {

void LosePanel::Setup(Text* count) {
    _count = Ref<Text>(count);
}

void LosePanel::Show() {
    gameObject().SetActive(true);
}

void LosePanel::Hide() {
    gameObject().SetActive(false);
}

bool LosePanel::Shown() const {
    return gameObject().ActiveSelf();
}

// Rounds to one decimal: 0.96 gives 1.0 and -0.04 gives 0.0, but -0.06 gives -0.1.
std::string LosePanel::Format(float timeToRespawn) {
    if (!std::isfinite(timeToRespawn))
        return "0.0";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(timeToRespawn));
    // A countdown a hair below zero reads 0.0, not -0.0.
    if (std::string(text) == "-0.0")
        return "0.0";
    return text;
}

void LosePanel::Visualize(float timeToRespawn) {
    if (Text* count = _count.Get())
        count->SetText(Format(timeToRespawn));
}

}  // namespace vg
