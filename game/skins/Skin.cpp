/*
 * Shows or hides a skin through the active flags of its scene objects. A Ref tests false once its
 * object is destroyed, hence the check before each call.
 */
#include "game/skins/Skin.h"

namespace vg {

Skin::Skin(std::string id, std::vector<Ref<GameObject>> renderers)
    : _id(std::move(id)), _renderers(std::move(renderers)) {}

void Skin::Enable() {
    for (Ref<GameObject>& renderer : _renderers)
        if (renderer)
            renderer->SetActive(true);
}

void Skin::Disable() {
    for (Ref<GameObject>& renderer : _renderers)
        if (renderer)
            renderer->SetActive(false);
}

}  // namespace vg
