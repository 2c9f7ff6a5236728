// The screen tint that deepens as the player's health bar empties: clear at full health, fully
// opaque at none.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class HealthView;
class Image;

class ApplyDamageEffectView final : public Behaviour {
public:
    // Scene data: the tint keeps the image's colour, only its alpha follows the bar.
    void Setup(Image& image, HealthView& healthView);

    void Update() override;

private:
    Ref<Image> _image;
    Ref<HealthView> _healthView;
    Color _color;
};

}  // namespace vg
