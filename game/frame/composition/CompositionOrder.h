// Composes a scene's roots once, in the listed order, when the scene starts.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class CompositionOrder final : public Behaviour {
public:
    explicit CompositionOrder(std::vector<Ref<CompositeRoot>> order = {}) : _order(std::move(order)) {}
    void SetOrder(std::vector<Ref<CompositeRoot>> order) { _order = std::move(order); }

    // Each root is composed, then enabled. A failing Compose stops the walk there: that root and the
    // later ones stay disabled, the earlier ones stay enabled, and the failure reaches the error log.
    void Awake() override;

private:
    std::vector<Ref<CompositeRoot>> _order;
};

}  // namespace vg
