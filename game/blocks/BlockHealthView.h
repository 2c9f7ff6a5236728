// The health bar over the block last hit, with a breaking effect per hit; hides itself one second
// after the last hit.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/IFillImage.h"
#include "game/blocks/IBlockHealthView.h"
#include "game/frame/composition/IGameLoop.h"

namespace vg {

class BlockHealthView final : public IBlockHealthView, public IGameLoop {
public:
    static constexpr float TimeToDisable = 1.0f;

    // root: the bar's scene node; image: its fill. The effect template may be empty.
    BlockHealthView(GameObject* root, IFillImage* image, TemplatePtr breakingEffect);

    // Shows the bar above the block's cell filled to current/max and starts a hit effect at its centre.
    void Render(int maxHealth, int currentHealth, Vector3Int blockPosition, Vector3 blockSize) override;
    void Disable() override;
    void Update(float deltaTime) override;

private:
    TemplatePtr _breakingEffect;
    Ref<GameObject> _root;
    IFillImage* _image;
    float _currentTimeToDisable = 0;
};

}  // namespace vg
