// An interface picture: a colour or sprite drawn whole, nine-sliced, or filled to a fraction
// of itself along a direction (bars); the loading screen's bar is one.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/IFillImage.h"
#include "engine/ui/UiSprite.h"

namespace vg {

enum class ImageType { Simple, Sliced, Filled };
// Radial fills are not drawn: the draw list carries rectangles only.
enum class FillMethod { Horizontal, Vertical };
// Where the fill starts: Left/Bottom = 0, Right/Top = 1.
enum class FillOrigin { Start = 0, End = 1 };

class Image : public Graphic, public IFillImage {
public:
    Image() = default;
    explicit Image(Color color) : Graphic(color) {}

    // Sprites are not changed once made (images share them): setting the one shown changes nothing.
    const std::shared_ptr<UiSprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<UiSprite> sprite) { Assign(_sprite, std::move(sprite)); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { Assign(_type, type); }
    FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Assign(_fillMethod, method); }
    FillOrigin Origin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { Assign(_fillOrigin, origin); }
    // 0..1, clamped.
    float FillAmount() const override { return _fillAmount; }
    void SetFillAmount(float amount) override;
    // Sliced images: whether the centre piece is drawn.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool on) { Assign(_fillCenter, on); }
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float k) { Assign(_pixelsPerUnitMultiplier, k > 0 ? k : 1.0f); }

    void Populate(UiQuadSink& sink, const Rect& rect) const override;

    // The part of rect left by a fill of amount from the given side.
    static Rect FillRect(const Rect& rect, FillMethod method, FillOrigin origin, float amount);

protected:
    // The sprite in nine slices over rect, every piece cut to clip (uvs cut alike).
    void PopulateSliced(UiQuadSink& sink, const Rect& rect, const Rect& clip) const;
    void PopulateSimple(UiQuadSink& sink, const Rect& rect, const Rect& clip) const;

private:
    std::shared_ptr<UiSprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Start;
    float _fillAmount = 1;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
};

}  // namespace vg
