/*
 * Builds the objects that spawn and run Sandbox bots, then puts the router in the game loop. Setup
 * and Initialize must both come before Compose, which throws when the input, teams, a required
 * component or the random source is missing. The composition is passed to the instantiation and
 * that to the router, so they are built in this order.
 */
#include "game/bots/SandboxBotRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlockAnimator.h"
#include "game/blocks/BlocksRoot.h"
#include "game/bots/BotInstantiation.h"
#include "game/bots/SandboxBotComposition.h"
#include "game/bots/SandboxBotRouter.h"
#include "game/combat/life/DelayedDestruction.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/components/CountView.h"
#include "game/frame/composition/GameLoopGroup.h"
#include "game/items/Hand.h"

namespace vg {

SandboxBotRoot::SandboxBotRoot() = default;
SandboxBotRoot::~SandboxBotRoot() = default;

void SandboxBotRoot::Setup(Parts parts) {
    // References are taken while parts still holds its values, before the move at the end. Compose
    // then reads only the nicknames and the layer mask from the stored parts.
    _blocksRoot = Ref<BlocksRoot>(parts.blocksRoot);
    _hand = Ref<Hand>(parts.hand);
    _animation = Ref<BlockAnimator>(parts.animation);
    _botsRoot = TransformRef(parts.botsRoot);
    _cameraMovement = Ref<CameraMovement>(parts.cameraMovement);
    _botsCountView = Ref<CountView>(parts.botsCountView);
    _parts = std::move(parts);
}

void SandboxBotRoot::Initialize(IInput& input, ISandboxTeamList& teamList) {
    _input = &input;
    _teamList = &teamList;
}

void SandboxBotRoot::Compose() {
    if (!_input || !_teamList)
        throw InvalidOperationException("Need initialize");
    BlocksRoot* blocksRoot = _blocksRoot.Get();
    // A missing blocks root and one that has no grid access to give yet end in the same error
    // below, which is why that root is composed first.
    BlocksCommunication* blocksCommunication = blocksRoot ? blocksRoot->GetBlocksCommunication() : nullptr;
    if (!blocksCommunication || !_hand || !_animation || !_cameraMovement || !_botsCountView)
        throw NullReferenceException(
            "SandboxBotRoot needs the blocks root, hand, animation, camera and count view");
    Random* random = scene().Context().random;
    if (!random)
        throw NullReferenceException("SandboxBotRoot needs the scene's random source");
    _composition =
        std::make_unique<SandboxBotComposition>(*blocksCommunication, *_teamList, _parts.nicknames, *random);
    _delayedDestruction = std::make_unique<DelayedDestruction>(*this);
    _instantiation = std::make_unique<BotInstantiation<SandboxBotComposer>>(*_composition);
    auto router = std::make_unique<SandboxBotRouter>(*_input, *_instantiation, *_hand, *_animation,
                                                     _botsRoot.Get(), *_delayedDestruction, *_cameraMovement,
                                                     _parts.layerMask, *_botsCountView);
    // The typed pointer is taken before the move empties the local owner. The root owns the router
    // through its interface, while Router() and the game loop use this plain pointer.
    _router = router.get();
    _botRouter = std::move(router);
    _gameLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_router});
}

}  // namespace vg
