/*
 * RebuildLayout walks the children in order with a running offset y, which ends as the content
 * height. With spacing 10 and heights 30 and 20, the children sit at 0 and -40 and the height is
 * 60.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void VerticalLayoutGroup::RebuildLayout() {
    float y = 0;
    bool first = true;
    for (Transform* child : transform().Children()) {
        GameObject& object = child->gameObject();
        // Children destroyed this frame are still listed until the frame ends.
        if (object.IsDestroyed() || !object.ActiveSelf())
            continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect)
            continue;
        // The gap precedes each child but the first, so skipped children add none.
        if (!first)
            y += _spacing;
        first = false;
        float height = rect->SizeDelta().y;
        rect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        rect->SetPivot(Vector2(0.5f, 1));
        rect->SetSizeDelta(Vector2(0, height));
        rect->SetAnchoredPosition(Vector2(0, -y));
        y += height;
    }
    _contentHeight = y;
}

}  // namespace vg
