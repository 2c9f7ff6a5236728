// The Sandbox's bot root: builds the composition, instantiation and router that spawn bots from
// bot-spawn items, and drives the router every frame. Composed after the Sandbox and block roots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class BlocksRoot;
class Hand;
class BlockAnimator;
class CameraMovement;
class CountView;
class IInput;
class ISandboxTeamList;
class IBotRouter;
class SandboxBotComposer;
class SandboxBotComposition;
class SandboxBotRouter;
class DelayedDestruction;
template <typename TComposer>
class BotInstantiation;

class SandboxBotRoot final : public LoopingCompositeRoot {
public:
    struct Parts {
        BlocksRoot* blocksRoot = nullptr;
        Hand* hand = nullptr;
        BlockAnimator* animation = nullptr;
        // Spawned bots are made under it.
        Transform* botsRoot = nullptr;
        CameraMovement* cameraMovement = nullptr;
        LayerMask layerMask;
        CountView* botsCountView = nullptr;
        // The names spawned bots wear, in the interface language.
        std::vector<std::string> nicknames;
    };
    SandboxBotRoot();
    ~SandboxBotRoot() override;

    // Scene data.
    void Setup(Parts parts);
    // From the Sandbox root, before this root is composed; both outlive the scene's bots.
    void Initialize(IInput& input, ISandboxTeamList& teamList);
    void Compose() override;

    SandboxBotRouter* Router() const { return _router; }

private:
    Parts _parts;
    Ref<BlocksRoot> _blocksRoot;
    Ref<Hand> _hand;
    Ref<BlockAnimator> _animation;
    TransformRef _botsRoot;
    Ref<CameraMovement> _cameraMovement;
    Ref<CountView> _botsCountView;
    IInput* _input = nullptr;
    ISandboxTeamList* _teamList = nullptr;
    std::unique_ptr<SandboxBotComposition> _composition;
    std::unique_ptr<DelayedDestruction> _delayedDestruction;
    std::unique_ptr<BotInstantiation<SandboxBotComposer>> _instantiation;
    std::unique_ptr<IBotRouter> _botRouter;
    SandboxBotRouter* _router = nullptr;
};

}  // namespace vg
