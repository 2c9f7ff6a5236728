/*
 * Group changes that affect drawing or hit testing are reported to the scene's event system, which
 * then collects its graphics again; setting a value already held reports nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace vg {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Mathf::Clamp01(alpha);
    if (alpha == _alpha)
        return;
    _alpha = alpha;
    EventSystem::MarkChangedFor(*this);
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (on == _blocksRaycasts)
        return;
    _blocksRaycasts = on;
    EventSystem::MarkChangedFor(*this);
}

void CanvasGroup::OnEnable() {
    EventSystem::MarkChangedFor(*this);
}

void CanvasGroup::OnDisable() {
    EventSystem::MarkChangedFor(*this);
}

void CanvasGroup::OnDestroy() {
    EventSystem::MarkChangedFor(*this);
}

// Walks from obj up to the root. One active group with interactable off is enough for false, and
// with no groups the answer is true.
bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* g = ComponentCast<CanvasGroup>(c.get());
                g && !g->IsDestroyed() && g->IsActiveAndEnabled() && !g->Interactable())
                return false;
    return true;
}

}  // namespace vg
