// Spawns Sandbox bots where the player aims with a bot-spawn item (up to sixteen), removes each
// two seconds after its death and keeps the "{0}/{1}" count of the living ones.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/bots/BotInstantiation.h"
#include "game/bots/IBotRouter.h"
#include "game/bots/SandboxBot.h"

namespace vg {

class IInput;
class Hand;
class BlockAnimator;
class DelayedDestruction;
class ICameraMovement;
class CountView;
class IBotSpawn;

class SandboxBotRouter final : public IBotRouter {
public:
    static constexpr float BotDestructionTime = 2.0f;
    static constexpr float PlaceDistance = 20.0f;
    static constexpr int MaxBotsCount = 16;

    // All borrowed from the Sandbox bot root and its scene.
    SandboxBotRouter(IInput& input, BotInstantiation<SandboxBotComposer>& botInstantiation, Hand& hand,
                     BlockAnimator& animation, Transform* botParent, DelayedDestruction& delayedDestruction,
                     ICameraMovement& cameraMovement, LayerMask layerMask, CountView& botsCountView);

    void Update(float deltaTime) override;
    // Copies the item's bot under the bots' parent and brings it to life at position, unless the
    // item carries no Sandbox bot or sixteen are listed.
    bool TrySpawn(const IBotSpawn& spawn, Vector3 position);

    // The bots spawned and not yet destroyed, dead ones awaiting destruction included.
    std::vector<SandboxBot*> Bots() const;

private:
    bool TrySpawnPosition(Vector3& position);
    void TrackPointer();

    IInput& _input;
    BotInstantiation<SandboxBotComposer>& _botInstantiation;
    Ref<Hand> _hand;
    Ref<BlockAnimator> _animation;
    TransformRef _botParent;
    DelayedDestruction& _delayedDestruction;
    ICameraMovement& _cameraMovement;
    LayerMask _layerMask;
    Ref<CountView> _botsCountView;
    std::vector<Ref<SandboxBot>> _bots;
    Vector2 _lastTouch;
    bool _touchedLast = false;
};

}  // namespace vg
