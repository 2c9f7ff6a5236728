// Stacks the active children of an element from its top edge down, each at its own height and the
// element's full width, with a gap between them; laid out when asked (RebuildLayout).
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class VerticalLayoutGroup final : public Component {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void RebuildLayout();
    // Height of the stack as last laid out.
    float ContentHeight() const { return _contentHeight; }

private:
    float _spacing = 0;
    float _contentHeight = 0;
};

}  // namespace vg
