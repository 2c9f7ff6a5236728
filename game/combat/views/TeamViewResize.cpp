/*
 * Counts the active nodes under the content and shifts the given rectangles sideways by a number
 * of steps derived from that count.
 */
#include "game/combat/views/TeamViewResize.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"

namespace vg {

int TeamViewResize::ActiveNodes(const GameObject& content) {
    // An inactive node hides its whole subtree from the count, even children that are active
    // themselves.
    if (!content.ActiveSelf())
        return 0;
    int count = 1;
    const Transform& t = content.transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        count += ActiveNodes(t.GetChild(i)->gameObject());
    return count;
}

void TeamViewResize::Setup(std::vector<RectTransform*> objects, GameObject& content, float offset) {
    if (!std::isfinite(offset))
        throw ArgumentOutOfRangeException("offset");
    _objects.clear();
    for (RectTransform* rect : objects)
        _objects.emplace_back(rect);
    int n = ActiveNodes(content);
    // Four nodes give 4 - 2 - 2 = 0 steps, five give 1 and seven give 2. Below three the result is
    // negative and the loop does not run.
    int k = n - n / 2 - 2;
    for (int step = 0; step < k; ++step)
        for (auto& ref : _objects)
            if (RectTransform* rect = ref.Get()) {
                Vector2 at = rect->AnchoredPosition();
                rect->SetAnchoredPosition(Vector2(at.x + offset, at.y));
            }
}

}  // namespace vg
