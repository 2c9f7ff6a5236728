// A health bar with an optional number: over a target's head or the player's on screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/combat/views/IHealthView.h"

namespace vg {

class Image;
class Text;

class HealthView final : public Behaviour, public IHealthView {
public:
    // Scene data; count may be null.
    void Setup(Image& progressImage, Text* count);

    void Render(int maxHealth, int currentHealth) override;
    float ProgressImageFill() const;

private:
    Ref<Image> _progressImage;
    Ref<Text> _count;
};

}  // namespace vg
