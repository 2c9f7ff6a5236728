#include "game/combat/views/HealthView.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

void HealthView::Setup(Image& progressImage, Text* count) {
    _progressImage = Ref<Image>(&progressImage);
    _count = Ref<Text>(count);
}

void HealthView::Render(int maxHealth, int currentHealth) {
    // The image clamps the fill, so a dead character shows an empty bar.
    if (Image* image = _progressImage.Get())
        image->SetFillAmount(static_cast<float>(currentHealth) / static_cast<float>(maxHealth));
    if (Text* count = _count.Get())
        count->SetText(std::to_string(std::max(currentHealth, 0)));
}

float HealthView::ProgressImageFill() const {
    const Image* image = _progressImage.Get();
    return image ? image->FillAmount() : 0.0f;
}

}  // namespace vg
