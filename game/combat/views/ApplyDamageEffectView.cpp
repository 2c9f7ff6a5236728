/*
 * Each frame sets the image's alpha to one minus the health bar's fill, keeping the colour the
 * image had at Setup: a fill of 0.75 gives alpha 0.25.
 */
#include "game/combat/views/ApplyDamageEffectView.h"

#include "engine/ui/Image.h"
#include "game/combat/views/HealthView.h"

namespace vg {

void ApplyDamageEffectView::Setup(Image& image, HealthView& healthView) {
    _image = Ref<Image>(&image);
    _healthView = Ref<HealthView>(&healthView);
    _color = image.GetColor();
}

void ApplyDamageEffectView::Update() {
    Image* image = _image.Get();
    HealthView* health = _healthView.Get();
    if (!image || !health)
        return;
    _color.a = 1 - health->ProgressImageFill();
    image->SetColor(_color);
}

}  // namespace vg
