/*
 * Forwards the engine's frame, physics and late-frame calls to the loops a derived root has built;
 * the physics loop gets no frame time.
 */
#include "game/frame/composition/CompositeRoot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

void LoopingCompositeRoot::Update() {
    if (_gameLoop)
        _gameLoop->Update(scene().Context().time->DeltaTime());
}

void LoopingCompositeRoot::FixedUpdate() {
    if (_gameFixedLoop)
        _gameFixedLoop->FixedUpdate();
}

void LoopingCompositeRoot::LateUpdate() {
    if (_gameLateLoop)
        _gameLateLoop->Update(scene().Context().time->DeltaTime());
}

}  // namespace vg
