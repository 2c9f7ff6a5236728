// The health bar over the block last hit, with a breaking effect per hit; hides itself one second
// after the last hit.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/IFillImage.h"
#include "game/blocks/IBlockHealthView.h"
#include "game/frame/composition/IGameLoop.h"

namespace vg {

class BlockHealthView final : public IBlockHealthView, public IGameLoop {
public:
    static constexpr float TimeToDisable = 1.0f;

    // The material a cell is drawn with, or null; asked before the grid's view forgets a broken cell.
    using MaterialAt = std::function<const std::string*(Vector3Int)>;

    // root: the bar's scene node; image: its fill. The effect template may be empty; with
    // materialAt, its particles take the colour of the block that was hit.
    BlockHealthView(GameObject* root, IFillImage* image, TemplatePtr breakingEffect,
                    MaterialAt materialAt = nullptr);

    // Shows the bar above the block's cell filled to current/max and starts a hit effect at its centre.
    void Render(int maxHealth, int currentHealth, Vector3Int blockPosition, Vector3 blockSize) override;
    void Disable() override;
    void Update(float deltaTime) override;

private:
    void Tint(GameObject& effect, Vector3Int cell);

    TemplatePtr _breakingEffect;
    MaterialAt _materialAt;
    // Average colours of the materials hit so far: painting a texture once per material is enough.
    std::map<std::string, Color, std::less<>> _colours;
    Ref<GameObject> _root;
    IFillImage* _image;
    float _currentTimeToDisable = 0;
};

}  // namespace vg
