// A scene's composition root for one concern: builds its plain objects once, then drives their loops.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/frame/composition/IGameFixedLoop.h"
#include "game/frame/composition/IGameLoop.h"

namespace vg {

// A root waits disabled until its composition order has composed it.
class CompositeRoot : public Behaviour {
public:
    CompositeRoot() : Behaviour(false) {}
    virtual void Compose() = 0;
};

// The common shape of a root that drives loop groups it built: frame, physics step and late frame.
// A root whose loop is still empty (not composed) skips the call.
class LoopingCompositeRoot : public CompositeRoot {
public:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    std::unique_ptr<IGameLoop> _gameLoop;
    std::unique_ptr<IGameFixedLoop> _gameFixedLoop;
    std::unique_ptr<IGameLoop> _gameLateLoop;
};

}  // namespace vg
