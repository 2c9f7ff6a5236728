#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace vg {

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->Parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->IsActiveAndEnabled() && !g->Interactable())
                return false;
    return true;
}

}  // namespace vg
