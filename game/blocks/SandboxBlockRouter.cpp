/*
 * Runs one frame of block input: the pointer is tracked, the preview drawn, and then placing and
 * digging are tried in that order, so both can happen in one frame.
 */
#include "game/blocks/SandboxBlockRouter.h"

#include <string>

#include "game/blocks/IBlockAnimation.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/control/input/IInput.h"
#include "game/frame/audio/ISoundSource.h"

namespace vg {

SandboxBlockRouter::SandboxBlockRouter(IInput& input, const BlockPlacement::Parts& parts,
                                       IBlockAnimation& blockAnimation, ISoundSource& blockPlaceSoundSource)
    : _input(input),
      _placement(parts),
      _blockAnimation(blockAnimation),
      _blockPlaceSoundSource(blockPlaceSoundSource),
      _outlineView(parts.outlineView) {}

void SandboxBlockRouter::Update(float) {
    _placement.TrackPointer();
    OutlineBlockView* outline = _outlineView.Get();
    // A missing outline view stops placing and digging too, and the pick delay does not tick on
    // such frames.
    if (!outline || outline->DisabledOnUI()) {
        _placement.HideOutline();
        return;
    }
    _placement.TickPickDelay();
    _placement.RenderOutline();

    std::string placedId;
    // The press is tested first, so TryPlace runs only on frames that ask for it.
    if (_input.PlaceBlock() && _placement.TryPlace(true, placedId)) {
        _blockAnimation.Place();
        _blockPlaceSoundSource.Play();
    }
    const IPick* pick = nullptr;
    if (_input.RemoveBlock() && _placement.TryStartDig(pick)) {
        _blockAnimation.Place();
        Vector3 position;
        std::string id;
        _placement.TryRemoveBlock(position, id, PickDamage);
    }
}

}  // namespace vg
